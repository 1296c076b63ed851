/*
 * Gathers all that a payment needs from the charge row, the player and the server, then reports it
 * to the analytics and hands it to the UC SDK. Building and starting are separate: of() fixes the
 * values, and start() only passes them on. The outcome reaches the SDK callback, not this object.
 */
#include "Classes/screens/shop/Payment.h"

#include <fmt/core.h>

#include <algorithm>

#include "Classes/device/GameServerData.h"
#include "Classes/framework/Log.h"
#include "Classes/modules/UCSdk.h"
#include "Classes/modules/UCSdkCallback.h"
#include "cscommon/protocol/SyncedValues.h"
#include "cscommon/tables/ShopTables.h"
#include "platform/Analytics.h"
#include "platform/CUCGameSdk.h"

Payment Payment::of(const ChargeUCElement& charge, const SyncedValues& player, int serverTime,
                    int gameServerId) {
  // The first purchase of a charge grants DIAMOND, a later one DIAMOND1. Here the number goes only
  // into the analytics report; the SDK is given the price and the charge id.
  const bool boughtBefore = std::ranges::count(player.LimitedPurchaseID, charge.CHARGEID) > 0;
  // Role 1001 at server time 1394000000 gives "1001_1394000000". On game server 7 the custom info
  // is then "1001_1394000000#7", which carries both order and server.
  const std::string orderId = fmt::format("{}_{}", player.BaseId, serverTime);
  const std::string host = GameServerData::instance()->getValue(Endpoint::kPaymentHost);
  return {.chargeId = std::to_string(charge.CHARGEID),
          .yuan = charge.RMB,
          .diamonds = boughtBefore ? charge.DIAMOND1 : charge.DIAMOND,
          .roleId = std::to_string(player.BaseId),
          .nickname = player.BaseNickName,
          .grade = std::to_string(player.BaseLevel),
          .orderId = orderId,
          .customInfo = fmt::format("{}#{}", orderId, gameServerId),
          .notifyUrl = fmt::format("http://{}:9999/gmc.php?ACT=uccallback", host)};
}

void Payment::start() const {
  Log::debug("pay: charge {}, {} yuan, role {} ({}, level {}), info {}", chargeId, yuan, roleId,
             nickname, grade, customInfo);
  // Reported before the SDK is called, so it records a payment that was asked for, not one that
  // succeeded.
  TDCCVirtualCurrency::onChargeRequest(orderId, chargeId, yuan, "CNY", diamonds, "ucPay");
  ucgamesdk::CUCGameSdk::pay(/*allowRepeats=*/true, static_cast<float>(yuan), UCSdk::s_serverid,
                             roleId, nickname, grade, customInfo, notifyUrl, chargeId,
                             UCSdkCallback::pay_callback);
}
