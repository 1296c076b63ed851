/*
 * Sends purchases to the server and tells the player how they ended. Shop goods are first looked
 * up in the tables and tried against the bag. The reply then leads either to a refusal's tip or to
 * the list of received items, and a pack is also announced to the open screens. If the reply is
 * lost, a `Mark` taken before the request is compared with the present player state and can lead
 * to the same messages.
 */
#include "Classes/modules/TradeModule.h"

#include <algorithm>

#include "Classes/framework/Frontend.h"
#include "Classes/player/LogicPlayer.h"
#include "cscommon/base/TextFormat.h"
#include "cscommon/lookups/UITextTableUtil.h"
#include "cscommon/protocol/Requests.h"
#include "cscommon/tables/ItemTables.h"

namespace {

struct ErrorText {
  int error;
  std::string_view key;
};

constexpr ErrorText kErrorTexts[] = {
    {ShopError::AlreadyClaimed, "pack_yi_jing_ling_guo"},
    {ShopError::NoTopUpYet, "pack_mei_you_chong_guo_zhi"},
    {ShopError::VipLevelTooLow, "pack_vip_deng_ji_bu_zu"},
    {ShopError::TooFewDiamonds, "shop_zhan_shi_bu_zu"},
    {ShopError::TooEarly, "shi_jian_wei_dao"},
    {ShopError::Expired, "guo_qi_le"},
    {ShopError::ServantPackFull, "ying_xiong_bei_bao_kong_jian_bu_zu"},
};

void showRefusal(int error) {
  if (error == ShopError::InvalidGoods) {
    return Frontend::instance()->showTips("wu xiao de shangpin ");
  }
  const auto text = std::ranges::find(kErrorTexts, error, &ErrorText::error);
  // An error that is not in the table shows nothing.
  if (text != std::end(kErrorTexts)) {
    Frontend::instance()->showTips(UITextTableUtil::getText(text->key));
  }
}

const PackElement& packOf(int packId) { return PackTable::instance()->getPackElement(packId); }

/// A pack's empty columns are among them.
std::vector<Packs::Item> itemsOf(const CommonshopElement& goods) {
  if (goods.goodtype == GoodType::Item) return {{goods.item_id, goods.item_num}};
  // Other kinds of goods, and packs that the table does not know, give an empty list.
  if (goods.goodtype != GoodType::Pack || !packOf(goods.item_id).valid) return {};
  const auto items = Packs::itemsOf(packOf(goods.item_id));
  return {items.begin(), items.end()};
}

bool fitsInBag(const Packs::Item& item) {
  return LogicPlayer::instance()->getItemSlot(item.id) >= 0;
}

void showReceived(const std::vector<Packs::Item>& items) {
  std::vector<std::string> lines;
  for (const auto& [id, count] : items) {
    const ItemElement& item = ItemTable::instance()->getItemElement(id);
    // Skips a pack's empty columns and items unknown to the table. If no line is left, no tip
    // appears.
    if (id == Packs::kNothing || !item.valid) continue;
    lines.push_back(UITextTableUtil::getText("gong_xi_nin_huo_de") +
                    nameWithCount(item.NAME, count));
  }
  if (!lines.empty()) Frontend::instance()->showTextTips(lines);
}

}  // namespace

int TradeModule::buyItem(BuyType type, int para) {
  CSBuyItemWraper request{.ItemType = static_cast<int>(type)};
  switch (type) {
    case BuyType::TrialTowerReset:
    case BuyType::NormalFights:
    case BuyType::EliteFights:
    // The four types down to here pass `para` on and then fall into the common send. The five
    // below leave `Para1` at the request's default.
    case BuyType::RandomTowerReset: request.Para1 = para; [[fallthrough]];
    case BuyType::ArenaChallenges:
    case BuyType::Stamina:
    case BuyType::DanChallenges:
    case BuyType::FriendSlots:
    case BuyType::Coins: return LogicPlayer::instance()->sendGameMsg(request);
  }
  // Reached only by a value that is none of the types above.
  return kNotSent;
}

int TradeModule::buyItemInShop(int shopId) {
  const CommonshopElement& goods = CommonshopTable::instance()->getCommonshopElement(shopId);
  if (!goods.valid) return kRefused;
  // Needed before the bag check, which the empty list of an unknown pack would pass.
  if (goods.goodtype == GoodType::Pack && !packOf(goods.item_id).valid) return kRefused;
  if (!std::ranges::all_of(itemsOf(goods), fitsInBag)) {
    ShowErrorText();
    return kRefused;
  }
  return LogicPlayer::instance()->sendGameMsg(CSBuyInShopWraper{.BuyID = shopId});
}

bool TradeModule::IsGet(int packId) const {
  // One number holds the claims as bits, and the mask picks out this pack's.
  return (LogicPlayer::instance()->BGetFirstRechargePack & Packs::claimedBit(packId)) != 0;
}

Packs::NoviceStatus TradeModule::Get7DaysPackStatus(int packId) const {
  const LogicPlayer& player = *LogicPlayer::instance();
  return Packs::noviceStatus(packOf(packId), player.Birthday, player.getServerTime());
}

std::optional<int> TradeModule::todaysNovicePack() const {
  // The lowest-numbered match wins, and the last pack is part of the range.
  for (int pack = Packs::kFirstNovicePack; pack <= Packs::kLastNovicePack; ++pack) {
    if (!IsGet(pack) && Get7DaysPackStatus(pack) == Packs::NoviceStatus::Today) return pack;
  }
  return std::nullopt;
}

bool TradeModule::areNovicePacksOver() const {
  // A claim of the last pack ends the series even while its day still runs.
  return IsGet(Packs::kLastNovicePack) ||
         Get7DaysPackStatus(Packs::kLastNovicePack) == Packs::NoviceStatus::Passed;
}

void TradeModule::buyItem_Return(const SCBuyInShopWraper& reply) {
  const CommonshopElement& goods =
      CommonshopTable::instance()->getCommonshopElement(static_cast<int>(reply.BuyID));
  // A reply about goods unknown to the table is dropped, refusals included.
  if (!goods.valid) return;
  if (reply.Error != ShopError::None) return showRefusal(reply.Error);
  showBought(goods);
}

// Serves both sides of the comparison: the caller takes one mark before the request, and
// `showLostReply` takes another of the present state.
TradeModule::Mark TradeModule::markPurchase(int shopId) const {
  const LogicPlayer& player = *LogicPlayer::instance();
  return {shopId, player.MoneyDiamond, player.BGetFirstRechargePack};
}

void TradeModule::showLostReply(const Mark& before) {
  const CommonshopElement& goods = CommonshopTable::instance()->getCommonshopElement(before.shopId);
  const Mark now = markPurchase(before.shopId);
  // A paid purchase shows as fewer diamonds, say 500 before and 450 now. A free claim leaves them
  // alone but changes the claim bits. If neither has happened, the player is told nothing.
  const bool agreed = now.diamonds < before.diamonds || now.claimedPacks != before.claimedPacks;
  if (goods.valid && agreed) showBought(goods);
}

void TradeModule::showBought(const CommonshopElement& goods) {
  showReceived(itemsOf(goods));
  if (goods.goodtype == GoodType::Pack) announcePack(goods);
}

void TradeModule::announcePack(const CommonshopElement& goods) {
  // The lock gives null once the screen is gone, and its announcement is then skipped.
  if (const auto shop = m_shop.lock()) shop->ChangePackGet(goods);
  if (goods.item_id != Packs::kFirstTopUp) return;
  if (const auto menu = m_menu.lock()) menu->ShowBtnFirstRecharged(false);
}

void ShowErrorText() {
  Frontend::instance()->showTips(UITextTableUtil::getText("cai_liao_bei_bao_yi_man"));
}
