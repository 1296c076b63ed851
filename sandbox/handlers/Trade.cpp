// What diamonds buy, the common shop with its packs, and top-ups.

#include <algorithm>
#include <charconv>

#include <fmt/format.h>

#include "cscommon/base/Arithmetic.h"
#include "cscommon/lookups/DanRules.h"
#include "cscommon/lookups/Packs.h"
#include "cscommon/lookups/PriceTableUtil.h"
#include "cscommon/lookups/TableUtil.h"
#include "cscommon/lookups/VipTableUtil.h"
#include "cscommon/protocol/Progress.h"
#include "cscommon/protocol/Purchases.h"
#include "cscommon/tables/ItemTables.h"
#include "cscommon/tables/PlayerTables.h"
#include "cscommon/tables/ShopTables.h"
#include "cscommon/tables/WorldTables.h"
#include "sandbox/world/Feature.h"

namespace sandbox {
namespace {

// Covers three ways of getting things: purchases with a daily limit, goods and packs of the shop,
// and top-ups. Limited purchases go through `payLimited`, whose counters `renewPurchases` sets
// back to 0 on a new day. Top-ups arrive as orders or as store receipts, and both end in `credit`,
// which pays the diamonds, raises the totals and then the VIP level. Repeats are caught by what is
// stored: a claimed bit for a pack, a key in the world's store for an order, an emptied entry for
// a receipt.
constexpr int kFriendSlotPrice = 20;
// Position 0 belongs to `kFirstVipPack`, so the third VIP pack needs level 6. The array must have
// an entry for each id up to `kLastVipPack`.
constexpr int kVipLevelOfPack[] = {1, 3, 6, 10, 13};
constexpr int kOneTimeOffer = 1;
// Also marks a free entry in the list of one-time offers already bought.
constexpr int kNoCharge = 0;

int option(int number) { return TableUtil::getOptionalConfig(number); }

/// Pays for one more of something that the VIP level allows so many times a day.
void payLimited(Player& player, int vipLimit, int32_t& boughtToday, int price) {
  // An allowance of 2 lets counts of 0 and 1 through and refuses at 2.
  require(boughtToday < VipTableUtil::getVipConfig(vipLimit, player.VipLevel));
  player.pay(kDiamonds, price);
  // Goes up only after the payment. It is the player's own counter, passed by reference.
  ++boughtToday;
}

int risingPrice(int first, int rise, int cap, int boughtToday) {
  // With a first price of 50, a rise of 25 and a cap of 100, the purchases of a day cost 50, 75,
  // 100 and then 100 each.
  return std::min(first + rise * boughtToday, cap);
}

void buyCurrency(Player& player, Currency currency, int priceId, int vipLimit, int32_t& bought) {
  // `NUMBER` is the price in diamonds and `COUNT` the amount of currency it brings.
  const PriceElement& offer = PriceTable::instance()->getPriceElement(priceId);
  payLimited(player, vipLimit, bought, offer.NUMBER);
  player.earn(currency, offer.COUNT);
}

void buyFights(Player& player, int checkpoint, std::string& counts, int vipLimit, int32_t& bought) {
  // Tested before the payment, so an unknown checkpoint costs nothing.
  require(CheckpointTable::instance()->isHasCheckpointElement(checkpoint));
  payLimited(player, vipLimit, bought, option(Option::CheckpointAttemptsPrice));
  // Sets the count to 0, which gives back the whole day's fights rather than one more. Checkpoint
  // 305 is chapter 3, section 5.
  Progress::setFightCount(counts, checkpoint / 100, checkpoint % 100, 0);
}

void buyTowerReset(Player& player, auto& tower) {
  // The price is worked out from `BuyTimes` before `payLimited` raises it through the reference,
  // so the first reset of a day costs the first price.
  payLimited(player, VipConfig::TowerResets, tower.BuyTimes,
             risingPrice(option(Option::TowerResetFirstPrice), option(Option::TowerResetPriceRise),
                         option(Option::TowerResetPriceCap), tower.BuyTimes));
  tower.ResetLeft = clampedSum(tower.ResetLeft, 1);
}

void buyArenaChallenge(Player& player) {
  int32_t& bought = player.DayLimitArenaBuyChallengeTimes;
  payLimited(
      player, VipConfig::ArenaChallengePurchases, bought,
      risingPrice(option(Option::ArenaChallengeFirstPrice), option(Option::ArenaChallengePriceRise),
                  option(Option::ArenaChallengePriceCap), bought));
  player.DayLimitArenaLeftChallengeTimes = clampedSum(player.DayLimitArenaLeftChallengeTimes, 1);
}

void buyDanChallenge(Player& player) {
  const DanElement& dan = DanTable::instance()->getDanElement(player.DanLevel);
  int32_t& bought = player.DayLimitDanBuyChallengeTimes;
  // The price depends on the player's present dan as well as on the number bought today.
  payLimited(player, VipConfig::RandomCheckpointPurchases, bought,
             DanRules::challengePrice(dan, bought));
  player.DayLimitDanLeftChallengeTimes = clampedSum(player.DayLimitDanLeftChallengeTimes, 1);
}

void buyFriendSlot(Player& player) {
  // Has a fixed price and no daily limit, so it does not go through `payLimited`.
  player.pay(kDiamonds, kFriendSlotPrice);
  player.FriendBuyNum = clampedSum(player.FriendBuyNum, 1);
}

void buyItem(Context& context, const CSBuyItemWraper& request) {
  Player& player = context.player;
  // A type that matches no case leaves the switch with nothing paid and nothing given.
  switch (static_cast<BuyType>(request.ItemType)) {
    case BuyType::Stamina:
      return buyCurrency(player, kStamina, PriceId::Stamina, VipConfig::StaminaPurchases,
                         player.DayLimitBaseBuyPhyTimes);
    case BuyType::Coins:
      return buyCurrency(player, kCoins, PriceId::Coins, VipConfig::CoinPurchases,
                         player.DayLimitBaseBuyMoneyGold);
    // `Para1` changes its meaning with the type: a checkpoint's number for fights, the tower's
    // index for tower resets.
    case BuyType::NormalFights:
      return buyFights(player, request.Para1, player.ArrNormalCopyFightTimes,
                       VipConfig::NormalAttemptPurchases, player.DayLimitBuyNormalCopyTimes);
    case BuyType::EliteFights:
      return buyFights(player, request.Para1, player.ArrEliteCopyFightTimes,
                       VipConfig::EliteAttemptPurchases, player.DayLimitBuyEliteCopyTimes);
    case BuyType::TrialTowerReset:
      return buyTowerReset(player, at(player.TrialTower, request.Para1));
    case BuyType::RandomTowerReset:
      return buyTowerReset(player, at(player.RandomTower, request.Para1));
    case BuyType::ArenaChallenges: return buyArenaChallenge(player);
    case BuyType::DanChallenges: return buyDanChallenge(player);
    case BuyType::FriendSlots: return buyFriendSlot(player);
  }
}

void renewPurchases(Context& context) {
  Player& player = context.player;
  // Each counter handed to `payLimited` must be set back here, or its limit would last for good.
  // `FriendBuyNum` is left out because the slots bought are kept.
  player.DayLimitBaseBuyPhyTimes = player.DayLimitBaseBuyMoneyGold = 0;
  player.DayLimitBuyNormalCopyTimes = player.DayLimitBuyEliteCopyTimes = 0;
  player.DayLimitArenaBuyChallengeTimes = player.DayLimitDanBuyChallengeTimes = 0;
  for (auto& tower : player.TrialTower) tower.BuyTimes = 0;
  for (auto& tower : player.RandomTower) tower.BuyTimes = 0;
}

int whyNotPack(const Player& player, const PackElement& pack) {
  const int id = pack.pack_id;
  // The first reason that applies is the one reported, so the order of these tests decides what
  // the client is told. This one leads because the others read the row.
  if (!pack.valid) return ShopError::InvalidGoods;
  // Holds one bit for each pack, not just for the first top-up's.
  if (player.BGetFirstRechargePack & Packs::claimedBit(id)) return ShopError::AlreadyClaimed;
  if (id == Packs::kFirstTopUp && player.ChargeTotal == 0) return ShopError::NoTopUpYet;
  // The range test comes first and keeps the array index within bounds.
  if (id >= Packs::kFirstVipPack && id <= Packs::kLastVipPack &&
      player.VipLevel < kVipLevelOfPack[id - Packs::kFirstVipPack]) {
    return ShopError::VipLevelTooLow;
  }
  const Packs::NoviceStatus status = Packs::noviceStatus(pack, player.Birthday, now());
  if (status == Packs::NoviceStatus::ToCome) return ShopError::TooEarly;
  return status == Packs::NoviceStatus::Passed ? ShopError::Expired : ShopError::None;
}

void grantPack(Player& player, const PackElement& pack) {
  for (const auto& [id, count] : Packs::itemsOf(pack)) player.grant(id, count);
  for (const auto& [heroId, tone] : Packs::servantsOf(pack)) {
    const int place = player.addServant(heroId);
    // The grade is set after the servant has been added, so the stats must be computed again with
    // it.
    player.servant(place).Tone = tone;
    player.recomputeStats(place);
  }
  // This bit is what makes `whyNotPack` refuse the pack next time.
  player.BGetFirstRechargePack |= Packs::claimedBit(pack.pack_id);
}

/// Returns a `ShopError`.
int sell(Player& player, const CommonshopElement& goods) {
  if (!goods.valid) return ShopError::InvalidGoods;
  // Checked up front because the goods are handed over before the payment at the end.
  if (player.MoneyDiamond < goods.diamond_num) return ShopError::TooFewDiamonds;
  if (goods.goodtype == GoodType::Pack) {
    const PackElement& pack = PackTable::instance()->getPackElement(goods.item_id);
    // Relies on `ShopError::None` being zero: any other value ends the sale before something is
    // granted.
    if (const int error = whyNotPack(player, pack)) return error;
    grantPack(player, pack);
  } else {
    player.grant(goods.item_id, goods.item_num);
  }
  player.pay(kDiamonds, goods.diamond_num);
  return ShopError::None;
}

void buyInShop(Context& context, const CSBuyInShopWraper& request) {
  const auto& goods =
      CommonshopTable::instance()->getCommonshopElement(static_cast<int>(request.BuyID));
  // A failed sale is answered too, with its reason in `Error`.
  context.reply(SCBuyInShopWraper{.BuyID = request.BuyID, .Error = sell(context.player, goods)});
}

/// No channel tells the sandbox what was paid for, so its stand-in ends the order's id with that.
const ChargeUCElement& chargeOf(std::string_view orderId) {
  // From "abc#12" this takes "12". Without a '#', `rfind` returns `npos`, adding 1 wraps to 0, and
  // the whole id is the tail.
  const std::string_view tail = orderId.substr(orderId.rfind('#') + 1);
  int chargeId = kNoCharge;
  // If the tail does not begin with a number, or the number is too large for an `int`, `chargeId`
  // stays `kNoCharge`.
  std::from_chars(tail.data(), tail.data() + tail.size(), chargeId);
  return ChargeUCTable::instance()->getChargeUCElement(chargeId);
}

/// Each level that the top-ups have reached brings its gift.
void raiseVipLevel(Player& player) {
  for (const auto& level : VipprerogativeTable::instance()->getAllVipprerogativeElement()) {
    // A total that reaches levels 1 to 3 at once brings all three gifts. This relies on rows in
    // rising order: a lower level listed after a higher one would be skipped together with its
    // gift.
    if (level.VIPID <= player.VipLevel || level.PRICE > player.ChargeTotal) continue;
    player.VipLevel = level.VIPID;
    player.earn(kDiamonds, level.DIAMOND);
    player.earn(kCoins, level.GOLD);
  }
}

/// What a top-up of that product brings: diamonds, doubled on a one-time offer's first purchase,
/// and the VIP levels that the new total reaches.
template <class Charge>
void credit(Player& player, const Charge& charge) {
  // `Charge` is a row of either charge table, which is why this is a template: orders and receipts
  // look their products up in different ones.
  auto& bought = player.LimitedPurchaseID;
  // Only one-time offers are recorded below, so other products are not turned into repeats by
  // being bought here.
  const bool isFirst = std::ranges::count(bought, charge.CHARGEID) == 0;
  const auto freeEntry = std::ranges::find(bought, kNoCharge);
  if (isFirst && charge.TYPE == kOneTimeOffer && freeEntry != bought.end()) {
    *freeEntry = charge.CHARGEID;
  }
  // The first purchase pays `DIAMOND`, a repeat `DIAMOND1`.
  player.earn(kDiamonds, isFirst ? charge.DIAMOND : charge.DIAMOND1);
  // Both totals take the same sum and must stay equal. It grows by `REALDIAMOND`, not by the
  // diamonds just paid out; the diamonds leaderboard sorts by `TotalChargeDiamond`.
  player.TotalChargeDiamond = player.ChargeTotal =
      clampedSum(player.ChargeTotal, charge.REALDIAMOND);
  player.TotalChargeRmb = player.ChargeRmb = clampedSum(player.ChargeRmb, charge.RMB);
  // Must follow the new total, since the levels are judged by `ChargeTotal`.
  raiseVipLevel(player);
}

std::string creditedOrderKey(const Player& player, std::string_view orderId) {
  // The player's id is part of the key, so the same order id from two players makes two records.
  return fmt::format("top-up-credited-{}-{}", player.BaseId, orderId);
}

/// An order is credited once, however often a client tells of it: after a kill it cannot know
/// whether the server heard it before.
void creditOrder(Context& context, const CSPayByUCtellOrderWraper& order) {
  const ChargeUCElement& charge = chargeOf(order.orderid);
  // The amount must equal the price of the product named in the order's id, or nothing is
  // credited.
  require(charge.valid && charge.RMB == order.orderamount);
  const std::string key = creditedOrderKey(context.player, order.orderid);
  if (!context.world.store().read(key)) {
    credit(context.player, charge);
    context.world.store().write(key, order.orderid);
  }
  // An order credited earlier gets the same answer as a new one.
  context.reply(SCPaySuccessWraper{.order = order.orderid});
}

/// Returns a `ReceiptError`. A credited receipt's entry is emptied where it stands.
int creditReceipt(Player& player, std::string_view receipt) {
  // Refused before the search, which could otherwise match an entry that has no receipt text.
  if (receipt.empty()) return ReceiptError::EmptyReceipt;
  auto& waiting = player.WaitAppleCheckItemList;
  const auto entry = std::ranges::find(waiting, receipt, &PBWaitAppleCheckItemWraper::ReceiptData);
  if (entry == waiting.end()) return ReceiptError::UnknownReceipt;
  const ChargeElement& charge = ChargeTable::instance()->getChargeElement(entry->ChargeID);
  // The entry stays in the list here, so the same receipt can be sent again.
  if (!charge.valid) return ReceiptError::UnknownCharge;
  credit(player, charge);
  *entry = PBWaitAppleCheckItemWraper{};
  return ReceiptError::None;
}

void retryReceipt(Context& context, const CSReqFailedAppleChargeWraper& request) {
  context.reply(
      SCReqFailedAppleChargeWraper{.Receiptdata = request.receiptData,
                                   .error = creditReceipt(context.player, request.receiptData)});
}

/// `receipt CHARGE [BYTES]`: a store receipt of that product whose check failed just now.
void addFailedReceipt(Context& context, Arguments& words) {
  auto& waiting = context.player.WaitAppleCheckItemList;
  // A `time` of 0 marks a free entry; the command is refused when there is none.
  const auto entry = std::ranges::find(waiting, 0, &PBWaitAppleCheckItemWraper::time);
  require(entry != waiting.end());
  // Read ahead of the braces below, where `.ReceiptData` is evaluated first and would take the
  // charge's word.
  const int chargeId = words.integer();
  // Counts the entries in use before the new one is added: with two waiting, the default text is
  // "receipt-3".
  const auto number = std::ranges::count_if(waiting, [](const auto& each) { return each.time; });
  *entry = {.ReceiptData = words.isEmpty() ? fmt::format("receipt-{}", number + 1) : words.word(),
            .ChargeID = chargeId,
            .time = now()};
}

const Feature kTrade([](Handlers& handlers) {
  handlers.answer(buyItem, buyInShop, creditOrder, retryReceipt);
  handlers.commands["receipt"] = addFailedReceipt;
  handlers.onNewDay.push_back(renewPurchases);
});

}  // namespace
}  // namespace sandbox
