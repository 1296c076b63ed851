#pragma once

#include <string>

struct ChargeUCElement;
struct SyncedValues;

/// One top-up as the channel and the analytics service are told of it.
struct Payment {
  static Payment of(const ChargeUCElement& charge, const SyncedValues& player, int serverTime,
                    int gameServerId);

  /// Opens the channel's payment window. A paid order goes on to the game server, and the diamonds
  /// arrive in the player state.
  void start() const;

  std::string chargeId;
  int yuan = 0;
  /// Fewer for an offer that the player has bought before.
  int diamonds = 0;
  std::string roleId;
  std::string nickname;
  std::string grade;
  std::string orderId;
  /// The channel passes this on to `notifyUrl`.
  std::string customInfo;
  std::string notifyUrl;
};
