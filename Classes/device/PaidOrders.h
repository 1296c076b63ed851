#pragma once

#include <string>
#include <string_view>
#include <vector>

/// The top-ups that the channel reported paid and that the game server has not yet said it
/// handled. They are kept in a file of the writable folder, replaced whole at each change, so that
/// a paid order outlives a kill and is told to the server again after the next login. Safe to use
/// from any thread.
class PaidOrders {
 public:
  static constexpr std::string_view kFileName = "orders.xml";

  struct Order {
    std::string id;
    int amount = 0;
    int payWayId = 0;
    std::string payWayName;

    bool operator==(const Order&) const = default;
  };

  /// False when the file could not be written; the order is then kept nowhere but in the request.
  static bool keep(const Order& order);
  static void forget(std::string_view orderId);
  /// In the order of their ids.
  static std::vector<Order> all();
};
