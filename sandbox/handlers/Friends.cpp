// Friends, their gifts of stamina, and the assists of story battles. Everyone who is asked for
// friendship agrees at once.

#include <algorithm>
#include <cstdlib>

#include "cscommon/base/Arithmetic.h"
#include "cscommon/protocol/Friends.h"
#include "cscommon/tables/PlayerTables.h"
#include "sandbox/world/Feature.h"

namespace sandbox {
namespace {

// Keeps a player's friends in the fixed slots of `FriendPack`, where `kNobody` marks a free slot,
// as it does in `FriendRequest`. `act` is the entry for changes: it resolves the id first, then
// hands over to `befriend`, `giveStamina` or `fetchStamina`. Gifts are flags on the friend's entry
// plus two daily allowances on the player, and `renewGifts` sets both anew. The assists on offer
// are filled in at login.
constexpr int64_t kNobody = -1;
constexpr int kStaminaPerGift = 2;
/// How many levels an assist on offer may lie from the player.
constexpr int kAssistLevelRange = 9;
// `giveVeteransFriends` takes neighbours 2, 5, 8 and so on up to 23 for these eight, so the world
// must hold at least 24 neighbours.
constexpr size_t kVeteranFriends = 8;
constexpr size_t kVeteranRequests = 3;

const MasterElement& limitsOf(const Player& player) {
  return MasterTable::instance()->getMasterElement(player.BaseLevel);
}

const Player& playerWithId(Context& context, int64_t id) {
  const Player* found = context.world.findById(id);
  require(found != nullptr);
  return *found;
}

// Asked for `kNobody`, it finds the first free slot, which `befriend` relies on. The pointer leads
// into the pack itself, so callers change the stored entry through it.
PBFriendDataWraper* findFriend(Player& player, int64_t id) {
  const auto found = std::ranges::find(player.FriendPack, id, &PBFriendDataWraper::Id);
  return found != player.FriendPack.end() ? &*found : nullptr;
}

PBFriendDataWraper& friendWithId(Player& player, int64_t id) {
  PBFriendDataWraper* entry = findFriend(player, id);
  // Without the test for `kNobody`, a request naming -1 would match a free slot and treat it as a
  // friend.
  require(entry && id != kNobody);
  return *entry;
}

void befriend(Player& player, const Player& other) {
  require(other.BaseId != player.BaseId && !findFriend(player, other.BaseId));
  PBFriendDataWraper* free = findFriend(player, kNobody);
  const int limit = clampedSum(limitsOf(player).FIREND, player.FriendBuyNum);
  // The lowest free slot decides whether there is room: with a limit of 20, slot 19 may be filled
  // and slot 20 is refused, though the pack itself may be longer.
  require(free && free - player.FriendPack.data() < limit, Tip::OwnFriendsFull);
  *free = {.Id = other.BaseId, .OfflineTime = other.OfflineTime};
  // A pending request from the new friend is now settled, and its slot becomes free. Nothing
  // changes when there was none.
  std::ranges::replace(player.FriendRequest, other.BaseId, kNobody);
}

void giveStamina(Player& player, PBFriendDataWraper& entry) {
  // The flag stays until `renewGifts` runs, which limits a player to one gift to each friend in
  // between. Both checks come before the first change.
  require((entry.Action & FriendStamina::Given) == 0);
  require(player.DayLimitFriendGivePhyLeftTimes > 0, Tip::GaveAllStamina);
  --player.DayLimitFriendGivePhyLeftTimes;
  entry.Action |= FriendStamina::Given;
}

void fetchStamina(Player& player, PBFriendDataWraper& entry) {
  // Comparing both bits with `Received` alone demands two things at once: a gift has come, and it
  // has not been taken yet.
  require((entry.Action & (FriendStamina::Received | FriendStamina::Fetched)) ==
          FriendStamina::Received);
  require(player.DayLimitFriendFetchPhyLeftTimes > 0, Tip::TookAllStamina);
  --player.DayLimitFriendFetchPhyLeftTimes;
  entry.Action |= FriendStamina::Fetched;
  player.earn(kStamina, kStaminaPerGift);
}

void act(Context& context, const CSFriendActionWraper& request) {
  Player& player = context.player;
  const int64_t id = request.FriendId;
  // A number without a case passes through the switch and changes nothing.
  switch (static_cast<FriendAction>(request.Action)) {
    case FriendAction::GiveStamina: giveStamina(player, friendWithId(player, id)); break;
    case FriendAction::FetchStamina: fetchStamina(player, friendWithId(player, id)); break;
    case FriendAction::Request:
    case FriendAction::Accept: befriend(player, playerWithId(context, id)); break;
    case FriendAction::Remove: friendWithId(player, id) = {}; break;
    case FriendAction::Ignore: std::ranges::replace(player.FriendRequest, id, kNobody); break;
  }
}

void describePlayer(Context& context, const CSRequestPlayerInfoWraper& request) {
  const Player& other = playerWithId(context, request.PlayerId);
  context.reply(SCPlayerInfoWraper{.PlayerID = other.BaseId,
                                   .PlayerLevel = other.BaseLevel,
                                   .OfflineTime = other.OfflineTime,
                                   .NickName = other.BaseNickName,
                                   .CaptainIndex = other.CaptainIndex,
                                   .Servant = other.team(),
                                   .DanLevel = other.DanLevel,
                                   .Sex = other.Sex,
                                   .Head = other.BaseHeadShow});
}

void describeAssist(Context& context, const CSFriendAssistRequestWraper& request) {
  context.reply(
      SCFriendAssistInfoWraper{.Info = playerWithId(context, request.PlayerId).summary()});
}

void countAssist(Context& context, const CSChooseAssistFriendWraper& request) {
  // Free slots carry the same id, so without this return the count would go up on an empty entry.
  // An assist by someone who is not a friend is passed over without a refusal.
  if (request.friendPlayerId == kNobody) return;
  if (auto* entry = findFriend(context.player, request.friendPlayerId)) ++entry->AssistTime;
}

void offerStrangers(Context& context) {
  Player& player = context.player;
  player.FriendAssist = {};
  for (int place = 0; const Player& neighbour : context.world.neighbours()) {
    // Widening to 64 bits keeps the subtraction from overflowing. For a player of level 30, levels
    // 21 to 39 pass.
    if (std::abs(int64_t{neighbour.BaseLevel} - player.BaseLevel) > kAssistLevelRange) continue;
    setElement(player.FriendAssist, place++, neighbour.summary());
  }
}

void giveVeteransFriends(Context& context) {
  if (context.player.BaseLevel == 1) return;
  const std::vector<Player>& neighbours = context.world.neighbours();
  // Friends come from indices 2, 5, 8 and requests from 0, 3, 6, so the two groups cannot share a
  // neighbour.
  for (size_t i = 0; i < kVeteranFriends; ++i) befriend(context.player, neighbours[3 * i + 2]);
  for (size_t i = 0; i < kVeteranRequests; ++i) {
    context.player.FriendRequest[i] = neighbours[3 * i].BaseId;
  }
}

void renewGifts(Context& context) {
  Player& player = context.player;
  player.DayLimitFriendGivePhyLeftTimes = limitsOf(player).GIVEPHY;
  player.DayLimitFriendFetchPhyLeftTimes = limitsOf(player).FETCHPHY;
  for (PBFriendDataWraper& entry : player.FriendPack) {
    // An even id has sent a gift today, an odd one has not. A free slot counts as odd, since -1 %
    // 2 is -1. Assigning the flags instead of adding to them also clears yesterday's `Given` and
    // `Fetched`.
    const bool isGenerous = entry.Id % 2 == 0;
    entry.Action = isGenerous ? FriendStamina::Received : 0;
    entry.AssistTime = 0;
  }
}

const Feature kFriends([](Handlers& handlers) {
  handlers.answer(act, describePlayer, describeAssist, countAssist);
  handlers.onNewPlayer.push_back(giveVeteransFriends);
  handlers.onNewDay.push_back(renewGifts);
  handlers.onLogin.push_back(offerStrangers);
});

}  // namespace
}  // namespace sandbox
