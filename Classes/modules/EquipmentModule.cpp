/*
 * Sends the equipment and material shop requests and holds the latest shop replies until a screen
 * pops them. Each shop request first clears its kept reply, the handler then stores the new one,
 * and the pop hands it over and marks it taken. Strengthening is the exception: its reply is kept
 * nowhere and only shows a tip.
 */
#include "Classes/modules/EquipmentModule.h"

#include "Classes/framework/Frontend.h"
#include "Classes/player/LogicPlayer.h"
#include "cscommon/lookups/UITextTableUtil.h"
#include "cscommon/protocol/Requests.h"

namespace {

uint16_t send(const auto& request) { return LogicPlayer::instance()->sendGameMsg(request); }

}  // namespace

ErrorCode EquipmentModule::initialize() {
  m_refreshError = kNoReply;
  m_refreshGoods.clear();
  m_buyError = kNoReply;
  m_boughtGoodsId = -1;
  return bindHandlers(&EquipmentModule::msgEquipmentShopRefreshShop,
                      &EquipmentModule::msgEquipmentBuyShopItem,
                      &EquipmentModule::msgEquipmentStrengthenResult);
}

uint16_t EquipmentModule::requestEquipmentForge(int servantIndex, int slot, int property) {
  return send(CSEquipmentForgeWraper{
      .ServantIndex = servantIndex, .EquipmentSlot = slot, .EquipmentProperty = property});
}

uint16_t EquipmentModule::requestEquipmentStrengthen(int servantIndex, int slot, int materialType) {
  return send(CSEquipmentStrengthenWraper{
      .ServantIndex = servantIndex, .EquipmentSlot = slot, .MatrialType = materialType});
}

// A reply that no screen took must not pass for the answer to the request that follows.
uint16_t EquipmentModule::requestEquipmentRefreshShop(int type) {
  m_refreshError = kNoReply;
  m_refreshGoods.clear();
  return send(CSDynamicShopRefreshWraper{.type = type});
}

uint16_t EquipmentModule::requestEquipmentBuyShopItems(int goodsId) {
  m_buyError = kNoReply;
  return send(CSDynamicShopBuyWraper{.itemid = goodsId});
}

bool EquipmentModule::popRefreshShopItems(std::vector<long long>& goods, int& error) {
  // False covers three cases: no reply yet, a refused refresh, and a success with no goods. In
  // none of them is `goods` or `error` touched.
  if (m_refreshError != 0 || m_refreshGoods.empty()) return false;
  error = 0;
  goods = std::move(m_refreshGoods);
  // A moved-from vector has no guaranteed content, and the emptiness test above depends on it
  // being empty.
  m_refreshGoods.clear();
  m_refreshError = kNoReply;
  return true;
}

bool EquipmentModule::popBuyShopItems(int& error) {
  // Any reply counts here, refusals included, so the caller must look at `error` to learn whether
  // the purchase went through.
  if (m_buyError == kNoReply) return false;
  error = m_buyError;
  m_buyError = kNoReply;
  return true;
}

ErrorCode EquipmentModule::msgEquipmentShopRefreshShop(const SCDynamicShopRefreshWraper& reply) {
  m_refreshError = reply.error;
  m_refreshGoods.assign(reply.itemandcount.begin(), reply.itemandcount.end());
  return ErrorCode::kSuccess;
}

ErrorCode EquipmentModule::msgEquipmentBuyShopItem(const SCDynamicShopBuyWraper& reply) {
  m_buyError = reply.error;
  m_boughtGoodsId = reply.itemid;
  return ErrorCode::kSuccess;
}

ErrorCode EquipmentModule::msgEquipmentStrengthenResult(
    const SCEquipmentStrengthenResultWraper& reply) {
  // Any nonzero result counts as success, unlike the shop errors, where 0 does.
  const char* key = reply.result != 0 ? "qiang_hua_cheng_gong" : "qiang_hua_shi_bai";
  Frontend::instance()->showTips(UITextTableUtil::getText(key));
  return ErrorCode::kSuccess;
}
