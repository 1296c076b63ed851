#pragma once

#include <cstdint>

/// The `ItemType` of `CSBuyItem`: what the diamonds are spent on.
enum class BuyType : uint16_t {
  TrialTowerReset = 1,  ///< names the tower
  ArenaChallenges = 2,
  Stamina = 3,
  DanChallenges = 4,
  FriendSlots = 5,
  Coins = 8,
  NormalFights = 9,       ///< names the checkpoint: chapter * 100 + section
  EliteFights = 10,       ///< likewise
  RandomTowerReset = 11,  ///< names the tower
};

/// The `Error` of `SCBuyInShop`.
namespace ShopError {
enum : int {
  None = 0,
  AlreadyClaimed = 1,
  NoTopUpYet = 2,
  InvalidGoods = 3,
  VipLevelTooLow = 4,
  TooFewDiamonds = 5,
  TooEarly = 7,
  Expired = 8,
  ServantPackFull = 9,
};
}  // namespace ShopError

/// The `error` of `SCReqFailedAppleCharge`: why a store receipt sent again was not credited.
namespace ReceiptError {
enum : int {
  None = 0,
  UnknownReceipt = 1,
  UnknownCharge = 2,
  EmptyReceipt = 3,
};
}  // namespace ReceiptError
