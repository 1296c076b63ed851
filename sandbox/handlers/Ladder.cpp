// The ladder: every player has a place, challenges a few places above, and earns score by the place
// on a timer. The order is kept between runs; the neighbours begin at its top, strongest first.

#include <fmt/ranges.h>

#include <algorithm>
#include <sstream>

#include "cscommon/base/Arithmetic.h"
#include "cscommon/lookups/TableUtil.h"
#include "cscommon/protocol/Requests.h"
#include "cscommon/tables/SocialTables.h"
#include "sandbox/world/Feature.h"

namespace sandbox {
namespace {

// Keeps the order of players as one list of ids in the store, where the position is the place.
// Handlers read the list anew through `ladder`, and those that change it must write it back with
// `keep`. `showPlace` then copies the positions into `CompetitiveRankPos` at login and after
// requests, and `grantScore` pays by that copy. The `ladder` command shares its flags with
// `describe`.
constexpr std::string_view kLadderKey = "ladder";
constexpr int kEntriesShown = 20;
constexpr int kPlacesBelowShown = 2;

// Adding a missing player at the end means that callers can count on finding the player in the
// result. The addition lasts only if the caller passes the list to `keep`.
std::vector<int64_t> ladder(Context& context) {
  std::vector<int64_t> ids;
  if (const auto saved = context.world.store().read(kLadderKey)) {
    std::istringstream words(*saved);
    // Reading stops at the first word that is not a number. A text that yields no ids is treated
    // like a missing one, and the ladder is seeded again.
    for (int64_t id = 0; words >> id;) ids.push_back(id);
  }
  if (ids.empty()) {
    const auto& neighbours = context.world.neighbours();
    for (auto it = neighbours.rbegin(); it != neighbours.rend(); ++it) ids.push_back(it->BaseId);
  }
  if (std::ranges::find(ids, context.player.BaseId) == ids.end()) {
    ids.push_back(context.player.BaseId);
  }
  return ids;
}

// The ids are parted by blanks, as in "12 5 9", because `ladder` splits the text at white space.
// The whole order is replaced.
void keep(Context& context, const std::vector<int64_t>& ids) {
  context.world.store().write(kLadderKey, fmt::format("{}", fmt::join(ids, " ")));
}

/// 1-based.
int placeOf(const std::vector<int64_t>& ids, int64_t id) {
  // An id that is not on the ladder gets one more than the number of entries, so callers need to
  // know that it is there.
  return static_cast<int>(std::ranges::find(ids, id) - ids.begin()) + 1;
}

/// Everyone's place as the ladder has it now, the player's to be synced, the others' to be told.
void showPlace(Context& context) {
  const std::vector<int64_t> ids = ladder(context);
  keep(context, ids);
  for (int place = 1; const int64_t id : ids) {
    if (Player* player = context.world.findById(id)) player->CompetitiveRankPos = place;
    // Counted even when the world does not know the id, so that those below keep their true
    // places.
    ++place;
  }
  context.player.CompetitiveRankPos = placeOf(ids, context.player.BaseId);
}

/// Flags that a command set for the next look-up: the opponent is fighting, or the player is
/// being challenged.
struct Busy {
  bool opponent = false;
  bool player = false;
};

// One pair of flags serves the whole process, whichever player's request comes next.
Busy& busy() {
  static Busy flags;
  return flags;
}

// The place is handed in, so an entry agrees with the list just read and not with a
// `CompetitiveRankPos` that may be older.
SCRankInfoWraper entryOf(const Player& player, int place) {
  return {.Nickname = player.BaseNickName,
          .PlayerLv = player.BaseLevel,
          .VipLv = player.VipLevel,
          .Head = player.BaseHeadShow,
          .TopValue = player.FightPower,
          .RankPos = place,
          .PlayerId = player.BaseId};
}

void list(Context& context, const CSCompetitiveRankAskWraper&) {
  const std::vector<int64_t> ids = ladder(context);
  const int own = placeOf(ids, context.player.BaseId);
  // The window ends two places below the player, but not before place 20 or beyond the end. On a
  // ladder of 100, place 50 shows 33 to 52 and place 5 shows 1 to 20; a ladder of 12 shows 1 to
  // 12.
  const int last = std::min<int>(std::ssize(ids), std::max(own + kPlacesBelowShown, kEntriesShown));
  const int first = std::max(1, last - kEntriesShown + 1);
  SCCompetitiveReplyWraper reply;
  for (int place = first, slot = 0; place <= last; ++place) {
    if (const Player* player = context.world.findById(ids[place - 1])) {
      // The slot moves on only for a known player, so the reply has no gaps while the place still
      // tells the true position.
      reply.CompetitiveArray[slot++] = entryOf(*player, place);
    }
  }
  context.reply(reply);
}

void describe(Context& context, const CSRequestCompetiyivePlayerInfoWraper& request) {
  const Player* other = context.world.findById(request.PlayerId);
  require(other != nullptr);
  SCCompetitivePlayerInfoWraper info;
  // Reads and clears both flags in one step, so that a command affects a single look-up. An
  // unknown player is refused before this, which leaves the flags set for the next attempt.
  if (const Busy flags = std::exchange(busy(), {}); flags.opponent || flags.player) {
    info.PlayerActive = flags.opponent ? 1 : 0;
    info.AtkPlayerActive = flags.player ? 1 : 0;
    return context.reply(info);
  }
  info = {.PlayerID = other->BaseId,
          .PlayerLevel = other->BaseLevel,
          .OfflineTime = other->OfflineTime,
          .NickName = other->BaseNickName,
          .CaptainIndex = other->CaptainIndex,
          .Servant = other->team(),
          .DanLevel = other->DanLevel};
  context.reply(info);
}

void reportBattle(Context& context, const CSCompetitiveSuccessAskWraper& result) {
  Player& player = context.player;
  std::vector<int64_t> ids = ladder(context);
  const auto opponent = std::ranges::find(ids, int64_t{result.DefPlayerID});
  require(opponent != ids.end() && *opponent != player.BaseId);
  player.DayLimitCompetitiveChallengeTimes =
      clampedSum(player.DayLimitCompetitiveChallengeTimes, 1);
  player.CompetitivePreChallengeTime = now();
  const auto own = std::ranges::find(ids, player.BaseId);
  // Any other result counts as a defeat.
  const bool won = result.Result == 1;
  // An earlier position is a better place. Winning from place 9 against place 4 swaps the two,
  // while winning from 4 against 9 leaves the order alone.
  if (won && opponent < own) std::iter_swap(opponent, own);
  // The score that the victory and the defeat panels announce.
  player.TotalCompetitiveScores +=
      TableUtil::getOptionalConfig(won ? Option::LadderVictoryScore : Option::LadderDefeatScore);
  keep(context, ids);
}

void grantScore(Context& context, const CSCompetitiveScoreAddWraper&) {
  Player& player = context.player;
  const ClagrankElement& row =
      ClagrankTable::instance()->getClagrankElement(player.CompetitiveRankPos);
  // A place without a row in the table adds nothing, yet the time below is still set.
  player.TotalCompetitiveScores =
      clampedSum(player.TotalCompetitiveScores, row.valid ? row.score : 0);
  player.DayPreGiveCompetitiveScoresTime = now();
}

void exchange(Context& context, const CSCompetitiveScoreExchangeWraper& request) {
  Player& player = context.player;
  const ClarewardElement& row = ClarewardTable::instance()->getClarewardElement(request.ExchangeID);
  // Both tests come before the score is lowered, so a refused exchange costs nothing.
  require(row.valid && player.TotalCompetitiveScores >= row.score);
  player.TotalCompetitiveScores -= row.score;
  player.grant(row.item_id, row.num);
}

/// "ladder fighting": the next opponent is in a fight; "ladder challenged": the player is.
void command(Context&, Arguments& words) {
  const std::string what = words.word();
  if (what == "fighting") {
    busy().opponent = true;
  } else if (what == "challenged") {
    busy().player = true;
  } else {
    throw std::invalid_argument("fighting or challenged");
  }
}

const Feature kLadder([](Handlers& handlers) {
  handlers.answer(list, describe, reportBattle, grantScore, exchange);
  handlers.onLogin.push_back(showPlace);
  // Carries a swap made by `reportBattle` into the players' places once the request is done.
  handlers.afterRequest.push_back([](Context& context, uint16_t) { showPlace(context); });
  handlers.onNewDay.push_back(
      [](Context& context) { context.player.DayLimitCompetitiveChallengeTimes = 0; });
  handlers.commands["ladder"] = command;
});

}  // namespace
}  // namespace sandbox
