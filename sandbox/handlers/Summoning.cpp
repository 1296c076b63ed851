// Summoning servants one or ten at a time, and the counters of each kind's stock.

#include <algorithm>
#include <vector>

#include "cscommon/base/Arithmetic.h"
#include "cscommon/lookups/Summoning.h"
#include "cscommon/servant/ServantUtil.h"
#include "cscommon/tables/ServantTables.h"
#include "sandbox/world/Feature.h"

namespace sandbox {
namespace {

// Draws servants for scrolls or a currency, with the weights, prices and stock figures read from
// the table row of the kind asked for. `summon` checks the request, takes the payment unless the
// draw is the tutorial's, and then draws each servant in two random steps, first a rank and then a
// type of that rank. The stock report only copies the row's figures, which summoning does not
// lower. A command empties pack entries again, from the end.
enum Report { kStartReporting = 21, kStopReporting = 22 };
// Codes of the request, not amounts: 10 asks for one servant and 11 for ten.
enum Count { kOne = 10, kTen = 11 };
constexpr int kDiamondKind = 2;
constexpr int kRanks = 5;
constexpr std::array kCurrencies = {kCoins, kDiamonds, kFriendPoints};

const EggElement& rowOf(int kind) { return EggTable::instance()->getEggElement(kind); }

// The position is the rank, here as in `weightsOf`.
std::array<int, kRanks> stockOf(const EggElement& row) {
  return {row.NUMBER0, row.NUMBER1, row.NUMBER2, row.NUMBER3, row.NUMBER4};
}

std::array<int, kRanks> weightsOf(const EggElement& row) {
  return {row.WEIGHT0, row.WEIGHT1, row.WEIGHT2, row.WEIGHT3, row.WEIGHT4};
}

void report(Context& context, const CSEggWraper& request) {
  require(request.Data == kStartReporting || request.Data == kStopReporting);
  // Stopping is accepted but gets no reply.
  if (request.Data == kStopReporting) return;
  const EggElement& row = rowOf(request.Type);
  require(row.valid);
  SCEggLeftWraper left{.Type = request.Type};
  const auto stock = stockOf(row);
  std::ranges::copy(stock, left.Left.begin());
  context.reply(left);
}

/// A rank by the row's weights, then a servant type of that rank; any type when none has it.
int drawType(const EggElement& row) {
  const auto weights = weightsOf(row);
  int total = 0;
  // Negative weights count as 0 here and in the walk below; the two must agree, or the roll would
  // not match the ranks.
  for (const int weight : weights) total += std::max(weight, 0);
  int rank = 0;
  if (total > 0) {
    // With weights 10, 30, 60, 0, 0 a roll of 35 becomes 25 after rank 0 and -5 after rank 1, so
    // rank 1 is drawn. The bound keeps the rank at most 4; without positive weights it stays 0.
    for (long roll = lrand48() % total; rank < kRanks - 1; ++rank) {
      roll -= std::max(weights[rank], 0);
      if (roll < 0) break;
    }
  }
  std::vector<int> types;
  for (const HeroElement& hero : HeroTable::instance()->getAllHeroElement()) {
    // A hero's rank is the `TONE` of its model, not a column of its own row.
    if (ModelTable::instance()->getModelElement(hero.MODEL).TONE == rank) types.push_back(hero.ID);
  }
  if (types.empty()) {
    for (const HeroElement& hero : HeroTable::instance()->getAllHeroElement()) {
      types.push_back(hero.ID);
    }
  }
  return types.at(static_cast<size_t>(lrand48()) % types.size());
}

bool isGuidedDraw(const Player& player, int kind, int count) {
  const auto point = Summoning::guidePoint();
  // Only a single draw of the diamond kind, made at the configured guide step, is free. `point` is
  // tested before it is dereferenced, so without a guide point each draw is paid for.
  return kind == kDiamondKind && count == kOne && point &&
         Summoning::isGuideStep(player.GuideStepArray, point->group, point->step);
}

void pay(Player& player, const Summoning::Kind& kind, const EggElement& row, int count) {
  const int scrolls = count == kOne ? Summoning::kScrollsForOne : Summoning::kScrollsForTen;
  // Scrolls cover the whole price or none of it: with one too few, the full price is paid in
  // currency and the scrolls are kept.
  if (ServantUtil::getPlayerItemCount(player.ItemPack, kind.scrollItem) >= scrolls) {
    return player.take(kind.scrollItem, scrolls);
  }
  // The kind names only a balance, so the `Currency` that `pay` needs is looked up by it; it has
  // to be among `kCurrencies`.
  const auto currency = std::ranges::find(kCurrencies, kind.currency, &Currency::balance);
  player.pay(*currency, count == kOne ? row.MONEY1 : row.MONEY2);
}

void summon(Context& context, const CSPickEggWraper& request) {
  Player& player = context.player;
  const Summoning::Kind* kind = Summoning::kindOf(request.PickType);
  require(kind && (request.PicknumType == kOne || request.PicknumType == kTen));
  const EggElement& row = rowOf(kind->kind);
  require(row.valid);
  // Payment comes before the draws, so a payment that is refused yields no servants.
  if (!isGuidedDraw(player, kind->kind, request.PicknumType)) {
    pay(player, *kind, row, request.PicknumType);
  }
  const int servants = request.PicknumType == kOne ? 1 : 10;
  SCPickServantWraper result;
  for (int n = 0; n < servants; ++n) {
    const int packIndex = player.addServant(drawType(row));
    player.recomputeStats(packIndex);
    // Carries the servant's index in the pack, not its type, in spite of the field's name.
    result.ServantTypeId[n] = packIndex;
  }
  // Rises by the number of servants drawn, 1 or 10, and for the free guided draw as well.
  if (kind->kind == kDiamondKind) player.Luckyvalue = clampedSum(player.Luckyvalue, servants);
  context.reply(result);
}

/// Lets the last servants of the pack go, those of line-ups and training excepted.
void dismiss(Context& context, Arguments& words) {
  Player& player = context.player;
  int left = words.integer();
  // `left` goes down only for servants really removed, so locked and empty entries are passed over
  // without using up the number asked for.
  for (int packIndex = static_cast<int>(player.ServantPack.size()) - 1; packIndex >= 0 && left > 0;
       --packIndex) {
    const bool locked =
        std::ranges::any_of(player.BattleArrayGroup,
                            [&](const auto& lineUp) {
                              return std::ranges::count(lineUp.BattleChar, packIndex) > 0;
                            }) ||
        std::ranges::any_of(player.Train,
                            [&](const auto& slot) { return slot.TrainServantIndex == packIndex; });
    if (locked || player.ServantPack[packIndex].IdType == -1) continue;
    player.removeServant(packIndex);
    --left;
  }
}

const Feature kSummoning([](Handlers& handlers) {
  handlers.answer(report, summon);
  handlers.commands["dismiss"] = dismiss;
});

}  // namespace
}  // namespace sandbox
