#pragma once

#include <string_view>

// Stand-ins for the analytics service: every report becomes a line of the log.

/// The player whom the reports are about.
class TDCCAccount {
 public:
  static TDCCAccount* setAccount(std::string_view accountId);

  void setAccountName(std::string_view name);
  void setAccountType(int type);
  void setLevel(int level);
  void setGameServer(std::string_view server);
};

/// The story's checkpoint battles.
namespace TDCCMission {

void onBegin(std::string_view mission);
void onCompleted(std::string_view mission);
void onFailed(std::string_view mission, std::string_view cause);

}  // namespace TDCCMission

/// Top-ups.
namespace TDCCVirtualCurrency {

void onChargeRequest(std::string_view orderId, std::string_view productId, double price,
                     std::string_view currency, double diamonds, std::string_view paymentType);
void onChargeSuccess(std::string_view orderId);

}  // namespace TDCCVirtualCurrency
