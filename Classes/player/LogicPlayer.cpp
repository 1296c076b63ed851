/*
 * Holds the client's copy of the player's state, reacts when the server changes it and answers
 * questions about it. Synced values arrive through `notifySyncValueChange`, which starts the
 * follow-up work, such as rebuilding the servant locks or comparing the old level with the new.
 * Requests leave through `sendEncoded` with a number drawn from `RequestSeqNum`. The same value
 * comes back as the request the server has handled, and `takeRequestHandled` then ends waits and
 * forgets paid orders. Most setters store an element and notify only if that worked.
 */
#include "Classes/player/LogicPlayer.h"

#include <algorithm>

#include "Classes/device/PaidOrders.h"
#include "Classes/framework/Frontend.h"
#include "Classes/framework/Signal.h"
#include "Classes/net/GameServer.h"
#include "Classes/player/PlayerModule.h"
#include "cscommon/base/Arithmetic.h"
#include "cscommon/base/Host.h"
#include "cscommon/lookups/CheckpointTableUtil.h"
#include "cscommon/lookups/UITextTableUtil.h"
#include "cscommon/protocol/Progress.h"
#include "cscommon/protocol/Requests.h"
#include "cscommon/tables/PlayerTables.h"
#include "cscommon/tables/ServantTables.h"
#include "cscommon/tables/SocialTables.h"

namespace {

constexpr int kNone = -1;
constexpr int kJobCount = 7;
constexpr int64_t kHour = 60 * 60;
constexpr int64_t kDay = 24 * kHour;
constexpr int64_t kFreeCoinSummonPeriod = 4 * kHour;
constexpr int64_t kFreeDiamondSummonPeriod = 12 * kHour;

const MasterElement& levelRow(const SyncedValues& player) {
  return MasterTable::instance()->getMasterElement(player.BaseLevel);
}

int placesOpen(int64_t bought, int byLevel, int64_t capacity) {
  // The sum is made and capped in 64 bits before it is narrowed. With 10 bought, 30 by level and a
  // capacity of 35, the result is 35.
  return static_cast<int>(std::min(bought + byLevel, capacity));
}

}  // namespace

LogicPlayer* LogicPlayer::instance() {
  static LogicPlayer player;
  return &player;
}

uint16_t LogicPlayer::sendEncoded(uint16_t kind, std::string_view body, bool wait) {
  GameServer* server = GameServer::instance();
  // Read before the send, which may change it. A request made while the link is down shows a wait
  // even if the caller asked for none.
  const bool wasConnected = server->isConnected();
  const uint16_t sequence = nextNetRequestSeqNum();
  if (server->sendMsg(kind, sequence, body) && (wait || !wasConnected)) {
    Frontend::instance()->beginWait(sequence);
  }
  // Returned even when the send was refused, so a number alone does not prove that a request went
  // out.
  return sequence;
}

uint16_t LogicPlayer::nextNetRequestSeqNum() {
  const auto last = static_cast<uint16_t>(RequestSeqNum);
  // After 65535 comes 1, so 0 is never issued.
  const uint16_t next = last == UINT16_MAX ? 1 : last + 1;
  RequestSeqNum = m_lastIssued = next;
  // Ends any wait still held under this number, so that an earlier round's wait is not taken for
  // the new request's.
  Frontend::instance()->endWait(next);
  return next;
}

void LogicPlayer::payByUCtellOrder(std::string_view orderId, int amount, int payWayId,
                                   std::string_view payWayName) {
  tellOrder({.id = std::string(orderId),
             .amount = amount,
             .payWayId = payWayId,
             .payWayName = std::string(payWayName)},
            true);
}

void LogicPlayer::tellOrder(const PaidOrders::Order& order, bool wait) {
  const uint16_t sequence = sendGameMsg(CSPayByUCtellOrderWraper{.orderid = order.id,
                                                                 .orderamount = order.amount,
                                                                 .paywayid = order.payWayId,
                                                                 .paywayname = order.payWayName},
                                        wait);
  // The order is remembered under its request's number, because the server's answer names only
  // that number.
  m_ordersTold[sequence] = order.id;
}

void LogicPlayer::tellKeptOrdersAgain() {
  // This runs after each completed sync, so an order told earlier and not yet answered must be
  // skipped here.
  for (const PaidOrders::Order& order : PaidOrders::all()) {
    // Those of this run are on their way, and the link sends them again itself.
    const auto isOnItsWay = [&](const auto& told) { return told.second == order.id; };
    if (!std::ranges::any_of(m_ordersTold, isOnItsWay)) tellOrder(order, false);
  }
}

void LogicPlayer::notifySyncValueChange(SyncKey key, int index) {
  switch (key) {
    case SyncKey::RequestSeqNum: takeRequestHandled(); break;
    case SyncKey::BaseLevel: trackLevel(); break;
    case SyncKey::BasePhysical: trackStamina(); break;
    case SyncKey::Train:
    case SyncKey::BattleArrayGroup: updateServantLock(); break;
    case SyncKey::ServantPack:
      Signal::instance()->triggerSignal(Signal::kServantSlotChanged, index);
      break;
    case SyncKey::TaskDoingList:
      if (m_onTaskListChanged) m_onTaskListChanged();
      break;
    case SyncKey::CorpsId: trackCorps(); break;
    // The local clock is noted together with `SysTime`; `getServerTime` needs the two as a pair.
    case SyncKey::SysTime: m_localTimeAtSync = cscommon::host().now(); break;
    case SyncKey::SyncDataFlushOver:
      if (SyncDataFlushOver != 1) break;
      // `trackCorps` ignores changes until the first sync is complete, so the corps it compares
      // with is set here. Without this, a player who has no corps could be told of a removal.
      m_trackedCorpsId = CorpsId;
      GameServer::instance()->playerDataSynced();
      tellKeptOrdersAgain();
      break;
    default: break;
  }
}

void LogicPlayer::takeRequestHandled() {
  const auto handled = static_cast<uint16_t>(RequestSeqNum);
  GameServer* server = GameServer::instance();
  // After a drop this also answers the requests whose own answers were lost with the link.
  std::vector<uint16_t> answered = server->requestHandled(handled);
  // The handled number itself is settled like the others. If it occurs twice, the second pass
  // finds its order already erased.
  answered.push_back(handled);
  for (const uint16_t sequence : answered) {
    Frontend::instance()->endWait(sequence);
    if (const auto order = m_ordersTold.find(sequence); order != m_ordersTold.end()) {
      // Must come before the erase, which destroys the id that is passed here.
      PaidOrders::forget(order->second);
      m_ordersTold.erase(order);
    }
  }
  // A number still owed an answer is never handed out again: the server would take it for done.
  if (server->isAnswerOwed()) RequestSeqNum = m_lastIssued;
}

void LogicPlayer::trackLevel() {
  // A tracked level of 0 means that none was seen yet. The first sync to level 12 therefore shows
  // nothing, while a later change to 13 sets `m_preLevel` to 12 and shows the level-up.
  m_preLevel = m_trackedLevel == 0 ? BaseLevel : m_trackedLevel;
  m_trackedLevel = BaseLevel;
  if (m_preLevel != BaseLevel) Frontend::instance()->showLevelUp();
}

void LogicPlayer::trackStamina() {
  // An optional marks the first sync here, since 0 is a possible amount of stamina and could not
  // serve as the mark.
  m_prePhysical = m_trackedPhysical.value_or(BasePhysical);
  m_trackedPhysical = BasePhysical;
}

void LogicPlayer::trackCorps() {
  if (SyncDataFlushOver != 1 || CorpsId == m_trackedCorpsId) return;
  m_trackedCorpsId = CorpsId;
  // Joining or changing a corps is only recorded; leaving for none sends the player back to the
  // hub with a message.
  if (CorpsId != kNone) return;
  Frontend::instance()->returnToHub();
  Frontend::instance()->showTips(UITextTableUtil::getText("nin_yi_bei_yi_chu_jun_tuan"));
}

int LogicPlayer::getServerTime() const {
  // The server's time moves on with the local clock: with `SysTime` 1000 noted at local time 400,
  // a local time of 430 gives 1030.
  return static_cast<int>(SysTime + (cscommon::host().now() - m_localTimeAtSync));
}

// Days change at multiples of 86400 seconds, with no time zone applied: 86399 and 86400 fall on
// different days.
bool LogicPlayer::isSameDay(int first, int second) { return first / kDay == second / kDay; }

// Negative once the time has passed, so callers can test for zero or less.
int LogicPlayer::secondsUntil(int64_t time) const { return clampedToInt(time - getServerTime()); }

int LogicPlayer::getSecondsFreeCoinEgg() const {
  // Widened before the addition, so that a late time plus the period cannot overflow an `int`.
  return secondsUntil(int64_t{PickCardCoinFreeTime} + kFreeCoinSummonPeriod);
}

int LogicPlayer::getSecondsFreeDiamondEgg() const {
  return secondsUntil(int64_t{PickCardDiamondFreeTime} + kFreeDiamondSummonPeriod);
}

int LogicPlayer::getServantPackLimitNum() const {
  return placesOpen(BaseBuyServantPackNum, levelRow(*this).NUM, getMaxServantNum());
}

int LogicPlayer::getRunePackLimitNum() const {
  return placesOpen(BaseBuyRunePackNum, levelRow(*this).SKILL, getMaxRuneNum());
}

int LogicPlayer::getFriendLimitNum() const {
  // The cap is the size of the friend list itself, so the limit never exceeds the entries that
  // exist.
  return placesOpen(FriendBuyNum, levelRow(*this).FIREND, std::ssize(FriendPack));
}

void LogicPlayer::setServantPack(int index, const PBPlayerServantCoreWraper& servant) {
  if (setElement(ServantPack, index, servant)) notifySyncValueChange(SyncKey::ServantPack, index);
}

LogicServant LogicPlayer::getServant(int index) const {
  LogicServant servant;
  servant.reset(getServantPack(index), index);
  return servant;
}

void LogicPlayer::setTrain(int index, const PBTrainSlotWraper& slot) {
  if (setElement(Train, index, slot)) notifySyncValueChange(SyncKey::Train, index);
}

LogicPlayer::ServantLock LogicPlayer::lockOf(int index) const {
  // Until `updateServantLock` has run, every servant counts as in a line-up and in training, so
  // none passes for free while the facts are not known.
  constexpr ServantLock kUnknown{.inLineUp = true, .inTraining = true};
  return m_servantLocks ? elementOr(*m_servantLocks, index, kUnknown) : kUnknown;
}

bool LogicPlayer::isServantLocked(int index) const {
  const ServantLock lock = lockOf(index);
  return lock.inLineUp || lock.inTraining;
}

bool LogicPlayer::isServantTraining(int index) const { return lockOf(index).inTraining; }

std::set<int> LogicPlayer::getLockedServant() const {
  std::set<int> locked;
  // Goes over every possible pack index, not only filled ones; before the locks are first built
  // the set holds them all.
  for (int index = 0; index < getMaxServantNum(); ++index) {
    if (isServantLocked(index)) locked.insert(index);
  }
  return locked;
}

void LogicPlayer::updateServantLock() {
  // Built anew each time, because a servant may have left one group and still be in another. Every
  // group counts, not just the active one, and indices outside the table, such as -1 for an empty
  // place, are passed over.
  ServantLocks locks;
  for (const PBBattleArrayWraper& group : BattleArrayGroup) {
    for (const int index : group.BattleChar) {
      if (hasIndex(locks, index)) locks[index].inLineUp = true;
    }
  }
  for (const PBTrainSlotWraper& slot : Train) {
    if (hasIndex(locks, slot.TrainServantIndex)) locks[slot.TrainServantIndex].inTraining = true;
  }
  m_servantLocks = locks;
}

void LogicPlayer::setBattleArrayGroup(int group, const PBBattleArrayWraper& battleArray) {
  if (setElement(BattleArrayGroup, group, battleArray)) {
    notifySyncValueChange(SyncKey::BattleArrayGroup, group);
  }
}

bool LogicPlayer::isEmptyTeam(int group) const {
  const LineUp slots = getBattleArray(group);
  // Only the first `kFighterCount` slots decide; whatever stands in later ones does not make the
  // team count as filled.
  return std::ranges::count(std::span(slots).first(kFighterCount), kNone) == kFighterCount;
}

LogicPlayer::Team LogicPlayer::getActiveBattleArray() const {
  Team team;
  std::ranges::transform(getBattleArray(BattleArrayActive), team.begin(),
                         [this](int index) { return getServantPack(index); });
  return team;
}

LogicPlayer::RuneSlots LogicPlayer::getActiveBattleRune() const {
  RuneSlots runes = getBattleRune(BattleArrayActive);
  // The line-up stores positions in `RunePack`; each is replaced by the `Id` found there, in the
  // same slot.
  for (int& rune : runes) rune = elementOr(RunePack, rune).Id;
  return runes;
}

void LogicPlayer::setBattleArray(int group, int captain, std::span<const int> slots) {
  PlayerModule::instance()->setBattleArray(group, captain, slots);
}

void LogicPlayer::setBattleRune(int group, std::span<const int> runes) {
  PlayerModule::instance()->setBattleRune(group, runes);
}

void LogicPlayer::setActiveBattleArray(int group) {
  // The local value changes before the module is called, so code that reads the active group
  // during that call sees the new one.
  BattleArrayActive = group;
  notifySyncValueChange(SyncKey::BattleArrayActive);
  PlayerModule::instance()->setActiveBattleArray(group);
}

void LogicPlayer::addBattleBuff(int buff) {
  for (const int index : getBattleArray(BattleArrayActive)) addBuffAt(index, buff);
}

void LogicPlayer::addBattleBuffAtHero(int typeId, int buff) {
  for (const int index : getBattleArray(BattleArrayActive)) {
    if (getServantPack(index).IdType == typeId) addBuffAt(index, buff);
  }
}

void LogicPlayer::addBuffAt(int packIndex, int buff) {
  PBPlayerServantCoreWraper servant = getServantPack(packIndex);
  const auto freeEntry = std::ranges::find(servant.attributeSkill, kNone);
  // The buff takes the first free entry. When none is free the buff is dropped, though the servant
  // is still stored again and its change announced.
  if (freeEntry != servant.attributeSkill.end()) *freeEntry = buff;
  setServantPack(packIndex, servant);
}

void LogicPlayer::cleanBattleBuff() {
  for (const int index : getBattleArray(BattleArrayActive)) {
    PBPlayerServantCoreWraper servant = getServantPack(index);
    // `kNone` is what `addBuffAt` looks for, so this frees every entry for new buffs.
    servant.attributeSkill.fill(kNone);
    setServantPack(index, servant);
  }
}

bool LogicPlayer::isMainTaskFinish(int chapter, int section, int star) const {
  // With a star count the question is whether that section was passed. With 0 it is whether the
  // section can be reached, which depends on the one before it: chapter 3, section 4 needs section
  // 3 passed with one star, and section 1 needs the last section of chapter 2. Chapter 1, section
  // 1 is always reachable.
  if (star != 0) return Progress::isPassed(TaskState, chapter, section, star);
  if (chapter < 0 || section < 1) return false;
  if (section > 1) return Progress::isPassed(TaskState, chapter, section - 1, 1);
  return chapter == 1 || isChapterFinish(chapter - 1, 1);
}

bool LogicPlayer::isChapterFinish(int chapter, int star) const {
  const auto& sections = CheckpointTableUtil::instance()->getChapterAllSection(chapter);
  // The last section stands for the whole chapter. A chapter without sections is never finished,
  // and the test for that must come first because `back` needs an element.
  return !sections.empty() && Progress::isPassed(TaskState, chapter, sections.back().POINT, star);
}

void LogicPlayer::setTaskState(std::string_view state) {
  TaskState = state;
  notifySyncValueChange(SyncKey::TaskState);
}

int LogicPlayer::getItemSlot(int item) const {
  // Two searches over the whole pack: first for the item, then for an empty slot, which has the
  // default `Id`. A free slot ahead of the item thus never wins, and -1 means that the item is
  // absent and the pack is full.
  for (const int wanted : {item, PBItemDataWraper{}.Id}) {
    const auto entry = std::ranges::find(ItemPack, wanted, &PBItemDataWraper::Id);
    if (entry != ItemPack.end()) return static_cast<int>(entry - ItemPack.begin());
  }
  return -1;
}

const SpellElement& LogicPlayer::getSpell(int index) const {
  return SpellTable::instance()->getSpellElement(elementOr(SpellPack, index).Id);
}

PBSpellDataWraper LogicPlayer::getSpellData(int id) const {
  const auto slot = std::ranges::find(SpellPack, id, &PBSpellDataWraper::Id);
  // An unknown id gives a default record, so callers must check its `Id` to tell whether the spell
  // is owned.
  return slot != SpellPack.end() ? *slot : PBSpellDataWraper{};
}

void LogicPlayer::setFriendPack(int index, const PBFriendDataWraper& entry) {
  if (setElement(FriendPack, index, entry)) notifySyncValueChange(SyncKey::FriendPack, index);
}

void LogicPlayer::setFriendRequest(int index, int64_t playerId) {
  if (setElement(FriendRequest, index, playerId))
    notifySyncValueChange(SyncKey::FriendRequest, index);
}

void LogicPlayer::setFriendAssist(int index, const PBPlayerSummaryInfoWraper& summary) {
  if (setElement(FriendAssist, index, summary)) notifySyncValueChange(SyncKey::FriendAssist, index);
}

void LogicPlayer::setMail(int index, const PBMailItemWraper& mail) {
  if (setElement(Mail, index, mail)) notifySyncValueChange(SyncKey::Mail, index);
}

int LogicPlayer::getCorpSkillAtHero(int job) const {
  // Jobs count from 1 and the array from 0, so job 7 reads entry 6. A job outside 1 to 7 skips the
  // array and gets level 0.
  const int level = job >= 1 && job <= kJobCount ? CorpsSkills[job - 1].Level : 0;
  for (const CorpsElement& row : CorpsTable::instance()->getAllCorpsElement()) {
    // The table has one row per skill and level, so both must match; with no such row the result
    // is `kNone`.
    if (row.SKILL == job && row.EFFECT == level) return row.SKILLID;
  }
  return kNone;
}

void LogicPlayer::setWaitAppleCheckItemList(int index, const PBWaitAppleCheckItemWraper& item) {
  // A refused index changes nothing and announces nothing.
  if (setElement(WaitAppleCheckItemList, index, item)) {
    notifySyncValueChange(SyncKey::WaitAppleCheckItemList, index);
  }
}
