// The leaderboards: the fifty strongest, and the fifty who charged the most diamonds.

#include <algorithm>

#include "cscommon/protocol/Requests.h"
#include "sandbox/world/Feature.h"

namespace sandbox {
namespace {

constexpr int kDiamondsList = 1;
constexpr int kFightPowerList = 2;
constexpr int kUnranked = 0;

int32_t SyncedValues::*measureOf(int type) {
  return type == kDiamondsList ? &SyncedValues::TotalChargeDiamond : &SyncedValues::FightPower;
}

/// Everyone with something to show, best first. A tie goes to the one who came first.
std::vector<const Player*> ranked(Context& context, int type) {
  const auto measure = measureOf(type);
  std::vector<const Player*> everyone;
  for (const Player& player : context.world.players()) everyone.push_back(&player);
  for (const Player& neighbour : context.world.neighbours()) everyone.push_back(&neighbour);
  std::erase_if(everyone, [&](const Player* player) { return player->*measure <= 0; });
  std::ranges::stable_sort(everyone, std::greater{}, [&](const Player* p) { return p->*measure; });
  return everyone;
}

int rankOf(Context& context, int type) {
  const auto everyone = ranked(context, type);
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
  for (size_t place = 0; place < std::min(everyone.size(), reply.RankArray.size()); ++place) {
    const Player& player = *everyone[place];
    reply.RankArray[place] = {.Nickname = player.BaseNickName,
                              .PlayerLv = player.BaseLevel,
                              .VipLv = player.VipLevel,
                              .Head = elementOr(player.team(), player.CaptainIndex).IdType,
                              .TopValue = player.*measure,
                              .RankPos = static_cast<int>(place) + 1,
                              .PlayerId = player.BaseId};
  }
  context.reply(reply);
}

const Feature kRankings([](Handlers& handlers) {
  handlers.answer(list);
  handlers.onLogin.push_back(showRanks);
});

}  // namespace
}  // namespace sandbox
