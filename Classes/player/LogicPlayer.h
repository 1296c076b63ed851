#pragma once

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <string_view>

#include "Classes/device/PaidOrders.h"
#include "Classes/player/LogicServant.h"
#include "cscommon/base/NonCopyable.h"
#include "cscommon/protocol/SyncedValues.h"

struct SpellElement;

/// The client's copy of the player, and the way by which every request reaches the game server.
///
/// The synced values are public members and the server has the last word on them: a local change
/// holds until the next sync. A getter given an index outside its array returns the element's
/// default, and a setter does nothing.
class LogicPlayer : public SyncedValues, public qo::NonCopyable {
 public:
  /// The pack indexes of a line-up's six fighters and four substitutes, -1 for an empty place.
  using LineUp = decltype(PBBattleArrayWraper::BattleChar);
  using RuneSlots = decltype(PBBattleArrayWraper::BattleRune);
  using Team = std::array<PBPlayerServantCoreWraper, std::tuple_size_v<LineUp>>;

  static constexpr int kFighterCount = 6;

  static LogicPlayer* instance();

  void update(float /*dt*/) {}
  /// Marks the data as incomplete until the next first sync has ended.
  void reset() { SyncDataFlushOver = 0; }

  // Requests

  /// Sends a request, or queues it while the link is down, and returns its number. The player waits
  /// for the answer when `wait` is set, and always when the link was down.
  template <typename Request>
  uint16_t sendGameMsg(const Request& request, bool wait = true) {
    return sendEncoded(Request::kKind, request.toString(), wait);
  }
  /// Counts 1 to 65535 and round again, so 0 can stand for "no request".
  uint16_t nextNetRequestSeqNum();
  /// Tells the server of a payment that the channel SDK reported. Once the server has handled it,
  /// it is taken out of the paid orders that the device keeps.
  void payByUCtellOrder(std::string_view orderId, int amount, int payWayId,
                        std::string_view payWayName);

  // Changes

  /// Reacts to a value that has just been stored; `index` is -1 unless it is an array's element.
  void notifySyncValueChange(SyncKey key, int index = -1);
  /// The listener runs whenever an entry of `TaskDoingList` is stored.
  void onTaskListChanged(std::function<void()> listener) {
    m_onTaskListChanged = std::move(listener);
  }
  /// The level before the last time it was stored.
  int getPreLevel() const { return m_preLevel; }
  /// The stamina before the last time it was stored.
  int getPrePhysical() const { return m_prePhysical; }

  // Time, in seconds

  /// The server's clock as last synced, run on by the local one.
  int getServerTime() const;
  /// Days are UTC's.
  static bool isSameDay(int first, int second);
  bool isSameDay(int time) const { return isSameDay(time, getServerTime()); }
  /// The time until the next free summon; it is available at zero or less.
  int getSecondsFreeCoinEgg() const;
  int getSecondsFreeDiamondEgg() const;

  // Capacities: the most that anyone can hold, and what this player may

  static constexpr int getMaxServantNum() { return std::tuple_size_v<decltype(ServantPack)>; }
  static constexpr int getMaxRuneNum() { return std::tuple_size_v<decltype(RunePack)>; }
  static constexpr int getMaxSpellNum() { return std::tuple_size_v<decltype(SpellPack)>; }
  int getServantPackLimitNum() const;
  int getRunePackLimitNum() const;
  int getFriendLimitNum() const;

  // Servants

  PBPlayerServantCoreWraper getServantPack(int index) const {
    return elementOr(ServantPack, index);
  }
  void setServantPack(int index, const PBPlayerServantCoreWraper& servant);
  /// Every slot of the pack, the empty ones included.
  const auto& getAllServant() const { return ServantPack; }
  LogicServant getServant(int index) const;

  PBTrainSlotWraper getTrain(int index) const { return elementOr(Train, index); }
  void setTrain(int index, const PBTrainSlotWraper& slot);

  /// A servant is locked while it stands in a line-up or a training slot. Until those have been
  /// synced, and outside the pack, every index counts as both locked and training.
  bool isServantLocked(int index) const;
  bool isServantTraining(int index) const;
  std::set<int> getLockedServant() const;
  void updateServantLock();

  // Line-ups

  PBBattleArrayWraper getBattleArrayGroup(int group) const {
    return elementOr(BattleArrayGroup, group);
  }
  void setBattleArrayGroup(int group, const PBBattleArrayWraper& battleArray);
  LineUp getBattleArray(int group) const { return getBattleArrayGroup(group).BattleChar; }
  RuneSlots getBattleRune(int group) const { return getBattleArrayGroup(group).BattleRune; }
  int getCaptainNum(int group) const { return getBattleArrayGroup(group).CaptainIndex; }
  /// Whether the line-up has no fighter; substitutes do not count.
  bool isEmptyTeam(int group) const;
  /// The servants of the active line-up, with a default record in each empty place.
  Team getActiveBattleArray() const;
  /// The rune ids of the active line-up, -1 for an empty place.
  RuneSlots getActiveBattleRune() const;

  /// These three also tell the server.
  void setBattleArray(int group, int captain, std::span<const int> slots);
  void setBattleRune(int group, std::span<const int> runes);
  void setActiveBattleArray(int group);

  /// Gives the buff to every servant of the active line-up that has room for it. The server never
  /// learns of these buffs.
  void addBattleBuff(int buff);
  void addBattleBuffAtHero(int typeId, int buff);
  void cleanBattleBuff();

  // Progress

  /// Whether the checkpoint was passed at the star grade; with star 0, whether it is open.
  bool isMainTaskFinish(int chapter, int section, int star) const;
  /// Whether the chapter's last checkpoint was passed at the star grade.
  bool isChapterFinish(int chapter, int star) const;
  void setTaskState(std::string_view state);
  int getGuideStepArray(int index) const { return elementOr(GuideStepArray, index); }
  PBTrialTowerItemWraper getTrialTower(int index) const { return elementOr(TrialTower, index); }
  PBRandomTowerItemWraper getRandomTower(int index) const { return elementOr(RandomTower, index); }

  // Items

  /// The bag's first entry that holds the item, else its first free one, else -1.
  int getItemSlot(int item) const;

  // Command spells

  /// The table row of the spell in a slot of the pack.
  const SpellElement& getSpell(int index) const;
  /// The first slot that holds the spell.
  PBSpellDataWraper getSpellData(int id) const;

  // Friends, mail, the corps and store receipts

  PBFriendDataWraper getFriendPack(int index) const { return elementOr(FriendPack, index); }
  void setFriendPack(int index, const PBFriendDataWraper& entry);
  /// A player's id; -1 in a free slot, but 0 outside the list.
  int64_t getFriendRequest(int index) const { return elementOr(FriendRequest, index); }
  void setFriendRequest(int index, int64_t playerId);
  void setFriendAssist(int index, const PBPlayerSummaryInfoWraper& summary);
  void setMail(int index, const PBMailItemWraper& mail);
  PBCorpsSkillWraper getCorpsSkills(int index) const { return elementOr(CorpsSkills, index); }
  /// The skill that the corps' science gives to servants of the job, or -1.
  int getCorpSkillAtHero(int job) const;
  void setWaitAppleCheckItemList(int index, const PBWaitAppleCheckItemWraper& item);

 private:
  struct ServantLock {
    bool inLineUp = false;
    bool inTraining = false;
  };
  using ServantLocks = std::array<ServantLock, std::tuple_size_v<decltype(ServantPack)>>;

  uint16_t sendEncoded(uint16_t kind, std::string_view body, bool wait);
  /// The server's word that it has handled the requests up to `RequestSeqNum`.
  void takeRequestHandled();
  void tellOrder(const PaidOrders::Order& order, bool wait);
  /// The paid orders that an earlier run of the game kept and did not hear handled.
  void tellKeptOrdersAgain();
  void trackLevel();
  void trackStamina();
  void trackCorps();
  ServantLock lockOf(int index) const;
  int secondsUntil(int64_t time) const;
  void addBuffAt(int packIndex, int buff);

  uint16_t m_lastIssued = 0;
  /// The order that each request in flight tells of, by its number.
  std::map<uint16_t, std::string> m_ordersTold;
  int64_t m_localTimeAtSync = 0;
  int m_preLevel = 0;
  int m_trackedLevel = 0;
  int m_prePhysical = 0;
  std::optional<int> m_trackedPhysical;
  int64_t m_trackedCorpsId = -1;
  std::optional<ServantLocks> m_servantLocks;
  std::function<void()> m_onTaskListChanged;
};
