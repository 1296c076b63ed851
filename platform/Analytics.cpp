/*
 * Turns each analytics call into one line at info level, formatted and prefixed in one shared
 * template. No call keeps anything for a later one, so their order does not matter.
 */
#include "platform/Analytics.h"

#include <spdlog/spdlog.h>

namespace {

// `format_string` ties the placeholders to the argument types, so a mismatch can be caught at
// compile time.
template <typename... Args>
void report(fmt::format_string<Args...> format, Args&&... args) {
  spdlog::info("analytics: {}", fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace

TDCCAccount* TDCCAccount::setAccount(std::string_view accountId) {
  // One static object serves all accounts, whatever the id, and callers must not delete it.
  static TDCCAccount account;
  report("account {}", accountId);
  return &account;
}

void TDCCAccount::setAccountName(std::string_view name) { report("account name {}", name); }

void TDCCAccount::setAccountType(int type) { report("account type {}", type); }

void TDCCAccount::setLevel(int level) { report("level {}", level); }

void TDCCAccount::setGameServer(std::string_view server) { report("game server {}", server); }

void TDCCMission::onBegin(std::string_view mission) { report("mission {} begun", mission); }

void TDCCMission::onCompleted(std::string_view mission) { report("mission {} completed", mission); }

void TDCCMission::onFailed(std::string_view mission, std::string_view cause) {
  report("mission {} failed: {}", mission, cause);
}

void TDCCVirtualCurrency::onChargeRequest(std::string_view orderId, std::string_view productId,
                                          double price, std::string_view currency, double diamonds,
                                          std::string_view paymentType) {
  // Diamonds come before the price here, unlike in the parameters: price 6 and diamonds 60 read
  // "60 diamonds for 6".
  report("order {}: product {}, {} diamonds for {} {} by {}", orderId, productId, diamonds, price,
         currency, paymentType);
}

void TDCCVirtualCurrency::onChargeSuccess(std::string_view orderId) {
  report("order {} paid", orderId);
}
