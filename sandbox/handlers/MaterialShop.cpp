// The material shop of the equipment hub: twelve goods that renew each half hour or on request.

#include <algorithm>
#include <random>

#include "cscommon/lookups/MaterialShop.h"
#include "cscommon/lookups/TableUtil.h"
#include "cscommon/tables/ShopTables.h"
#include "sandbox/world/Feature.h"

namespace sandbox {
namespace {

using MaterialShop::Goods;

// Stocks a player's shop with a random choice of goods, restocks it when the time is due or
// against payment, and sells each entry once. A slot packs the goods' id with a 1 while it is on
// sale and a 0 once sold, and `sell` finds its goods by that packed value. `stock` also sets the
// time from which the next timed refresh is judged, so `refresh` tests that time before it
// restocks.
enum RefreshType { kEachHalfHour = 1, kAsked = 2 };

/// Twelve of the table's goods, one of each, in an order of the clock's choosing.
void stock(Player& player) {
  std::vector<int> ids;
  for (const auto& row : EighthTable::instance()->getAllEighthElement()) ids.push_back(row.EGHTID);
  // The seed mixes time and player: the same player gets the same order within one second, while
  // two players usually differ.
  std::mt19937 generator(static_cast<uint32_t>(now() ^ player.BaseId));
  std::ranges::shuffle(ids, generator);
  auto& goods = player.DynamicShopItems;
  // Clears the slots first, so that none keeps old goods if the table has fewer rows than there
  // are slots.
  goods.fill(0);
  for (size_t n = 0; n < std::min(ids.size(), goods.size()); ++n)
    goods[n] = Goods{ids[n], 1}.entry();
  player.LastShopRefreshTime = now();
}

void payForRefresh(Player& player) {
  // Free refreshes are used up before diamonds are asked for.
  if (player.FreeShopRefreshTimes > 0) {
    --player.FreeShopRefreshTimes;
  } else {
    player.pay(kDiamonds, TableUtil::getOptionalConfig(Option::MaterialShopRefreshPrice));
  }
}

void refresh(Context& context, const CSDynamicShopRefreshWraper& request) {
  Player& player = context.player;
  const bool isDue =
      MaterialShop::isDue(player.FirstShopRefreshTime, player.LastShopRefreshTime, now());
  if (request.type == kAsked) {
    payForRefresh(player);
  } else if (request.type != kEachHalfHour || !isDue) {
    return context.reply(SCDynamicShopRefreshWraper{.error = MaterialShop::NotDue});
  }
  stock(player);
  SCDynamicShopRefreshWraper reply{.error = MaterialShop::None};
  std::ranges::copy(player.DynamicShopItems, reply.itemandcount.begin());
  context.reply(reply);
}

/// Returns a `MaterialShop::Error`.
int sell(Player& player, int goodsId) {
  auto& goods = player.DynamicShopItems;
  // Looks for the entry as still on sale. Goods already sold are stored with a 0, so they do not
  // match and count as not on sale.
  const auto entry = std::ranges::find(goods, Goods{goodsId, 1}.entry());
  const EighthElement& row = EighthTable::instance()->getEighthElement(goodsId);
  if (entry == goods.end() || !row.valid) return MaterialShop::NotOnSale;
  // The price is for one piece: 10 pieces at 5 cost 50 diamonds. Testing here lets the shop answer
  // with its own error.
  if (player.MoneyDiamond < row.VALUE * row.NUM) return MaterialShop::TooFewDiamonds;
  player.pay(kDiamonds, row.VALUE * row.NUM);
  player.grant(goodsId, row.NUM);
  *entry = Goods{goodsId, 0}.entry();
  return MaterialShop::None;
}

void buy(Context& context, const CSDynamicShopBuyWraper& request) {
  context.reply(SCDynamicShopBuyWraper{.error = sell(context.player, request.itemid),
                                       .itemid = request.itemid});
}

void openShop(Context& context) {
  Player& player = context.player;
  player.FirstShopRefreshTime = now();
  player.FreeShopRefreshTimes = 1;
  stock(player);
}

const Feature kMaterialShop([](Handlers& handlers) {
  handlers.answer(refresh, buy);
  handlers.onNewPlayer.push_back(openShop);
  // Set to one instead of raised, so unused free refreshes do not pile up.
  handlers.onNewDay.push_back([](Context& context) { context.player.FreeShopRefreshTimes = 1; });
});

}  // namespace
}  // namespace sandbox
