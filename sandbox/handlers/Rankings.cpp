// The leaderboards: the fifty strongest, and the fifty who charged the most diamonds.

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

#include "cscommon/base/Arithmetic.h"
#include "cscommon/protocol/Requests.h"
#include "sandbox/world/Feature.h"

namespace sandbox {
namespace {

// Each request builds a leaderboard afresh from the world's players, its neighbours and the
// made-up rivals. Pointers to them are filtered and sorted by one field, chosen through a member
// pointer, and both the rows of a reply and the player's own rank are read from that order. The
// player's two rank fields are therefore copies, refreshed at login and before a list is sent. The
// rivals sit in a static vector outside the world, so whoever asks sees the same ones.
constexpr int kDiamondsList = 1;
constexpr int kFightPowerList = 2;
// Real ranks start at 1, so 0 cannot clash with a place.
constexpr int kUnranked = 0;
constexpr int64_t kFirstRivalId = 201;

/// Made-up players who rank above everyone, so that a list can be full; a command makes them.
std::vector<Player>& rivals() {
  static std::vector<Player> made;
  return made;
}

int32_t SyncedValues::*measureOf(int type) {
  // Whatever is not the diamonds list counts as fight power, so `list` checks the type before it
  // gets here.
  return type == kDiamondsList ? &SyncedValues::TotalChargeDiamond : &SyncedValues::FightPower;
}

/// Everyone with something to show, best first. A tie goes to the one who came first.
std::vector<const Player*> ranked(Context& context, int type) {
  const auto measure = measureOf(type);
  std::vector<const Player*> everyone;
  // The result points at the containers' elements, so it must not be kept across a change to any
  // of the three.
  for (const Player& player : context.world.players()) everyone.push_back(&player);
  for (const Player& neighbour : context.world.neighbours()) everyone.push_back(&neighbour);
  for (const Player& rival : rivals()) everyone.push_back(&rival);
  std::erase_if(everyone, [&](const Player* player) { return player->*measure <= 0; });
  // Stability settles ties by the order of the loops above: players, then neighbours, then rivals.
  std::ranges::stable_sort(everyone, std::greater{}, [&](const Player* p) { return p->*measure; });
  return everyone;
}

int rankOf(Context& context, int type) {
  const auto everyone = ranked(context, type);
  // Compares addresses, not ids: a copy of the player would not be found and would come out
  // unranked.
  const auto found = std::ranges::find(everyone, &context.player);
  return found != everyone.end() ? static_cast<int>(found - everyone.begin()) + 1 : kUnranked;
}

void showRanks(Context& context) {
  context.player.deriveCopies();
  context.player.FightPowerRank = rankOf(context, kFightPowerList);
  context.player.ChargeDiamondRank = rankOf(context, kDiamondsList);
}

void list(Context& context, const CSTop50ListAskWraper& request) {
  require(request.TopType == kDiamondsList || request.TopType == kFightPowerList);
  showRanks(context);
  SCTop50ListReplyWraper reply{.TopType = request.TopType};
  const auto everyone = ranked(context, request.TopType);
  const auto measure = measureOf(request.TopType);
  // Stops at the shorter of the two: with 12 ranked, 12 rows are filled and the others keep their
  // defaults.
  for (size_t place = 0; place < std::min(everyone.size(), reply.RankArray.size()); ++place) {
    const Player& player = *everyone[place];
    reply.RankArray[place] = {.Nickname = player.BaseNickName,
                              .PlayerLv = player.BaseLevel,
                              .VipLv = player.VipLevel,
                              .Head = player.BaseHeadShow,
                              .TopValue = player.*measure,
                              .RankPos = static_cast<int>(place) + 1,
                              .PlayerId = player.BaseId};
  }
  context.reply(reply);
}

/// "rankings rivals N": that many players stronger and richer than anyone, strongest first.
void command(Context& context, Arguments& words) {
  if (words.word() != "rivals") throw std::invalid_argument("rivals N");
  const int count = words.integer();
  // Supplies each field not overwritten below; there must be at least one neighbour.
  const Player& model = context.world.neighbours().back();
  rivals().clear();
  for (int n = 0; n < count; ++n) {
    Player& rival = rivals().emplace_back(model);
    rival.BaseId = kFirstRivalId + n;
    rival.BaseNickName = fmt::format("Rival {}", n + 1);
    // With a count of 3 the rivals lead the player by 300, 200 and 100, so the first is the
    // strongest.
    rival.FightPower = clampedSum(context.player.FightPower, (count - n) * 100);
    rival.TotalChargeDiamond = clampedSum(context.player.TotalChargeDiamond, (count - n) * 100);
  }
}

const Feature kRankings([](Handlers& handlers) {
  handlers.answer(list);
  handlers.onLogin.push_back(showRanks);
  handlers.commands["rankings"] = command;
});

}  // namespace
}  // namespace sandbox
