// Selling servants, and raising their levels and grades.

#include "cscommon/servant/ServantGrowth.h"
#include "cscommon/servant/ServantUtil.h"
#include "cscommon/tables/ItemTables.h"
#include "cscommon/tables/ServantTables.h"
#include "sandbox/world/Feature.h"

namespace sandbox {
namespace {

void sell(Context& context, const CSSwallowServantsWraper& request) {
  Player& player = context.player;
  for (const int packIndex : request.SwallowServants) {
    if (packIndex < 0) continue;
    const int tone = player.servant(packIndex).Tone;
    player.removeServant(packIndex);
    player.earn(kCoins, HeroPriceTable::instance()->getHeroPriceElement(tone).price);
  }
}

/// Takes all but `left` of the book, and returns the experience in those taken.
int64_t takeBooks(Player& player, int book, int left) {
  const int owned = ServantUtil::getPlayerItemCount(player.ItemPack, book);
  require(left >= 0 && left <= owned);
  player.take(book, owned - left);
  return int64_t{owned - left} * ItemTable::instance()->getItemElement(book).EFFCETVAL;
}

void readBooks(Context& context, const CSUpHeroLevelWraper& request) {
  Player& player = context.player;
  Servant& servant = player.servant(request.ServantIndex);
  const auto [small, middle, large] = kExperienceBooks;
  const int64_t experience = takeBooks(player, small, request.SmallBook) +
                             takeBooks(player, middle, request.MiddleBook) +
                             takeBooks(player, large, request.LargeBook);
  if (experience == 0) return;

  const int cap = levelCap(servant.Tone, player.BaseLevel);
  require(servant.Level < cap);
  addExperience(servant, experience, cap);
  player.recomputeStats(request.ServantIndex);
}

void advance(Context& context, const CSHeroUpgradeWraper& request) {
  Player& player = context.player;
  const auto packIndex = static_cast<int>(request.HeroIndex);
  const auto twinIndex = static_cast<int>(request.MaterialIndex);
  Servant& servant = player.servant(packIndex);
  require(twinIndex != packIndex && areTwins(servant, player.servant(twinIndex)));
  require(servant.Tone < kTopGrade);
  require(servant.Level >= HeroLevelTable::instance()->getHeroLevelElement(servant.Tone).Level);

  for (const auto& [itemId, count] : advanceMaterials(servant.Tone)) player.take(itemId, count);
  player.removeServant(twinIndex);
  ++servant.Tone;
  player.recomputeStats(packIndex);
}

const Feature kServants([](Handlers& handlers) { handlers.answer(sell, readBooks, advance); });

}  // namespace
}  // namespace sandbox
