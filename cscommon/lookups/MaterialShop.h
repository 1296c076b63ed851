#pragma once

#include <cstdint>

/// The rules of the material shop that the client and the server must agree on: the half hours in
/// which its goods renew, counted from the player's base time, and how a goods is written.
namespace MaterialShop {

inline constexpr int64_t kSlotSeconds = 1800;
inline constexpr int kGoodsOnSale = 12;

/// The `error` of `SCDynamicShopRefresh` and `SCDynamicShopBuy`.
enum Error : int { None = 0, NotDue = 1, NotOnSale = 1, TooFewDiamonds = 2 };

/// The slot that holds the time, counted from the base.
int64_t slotOf(int64_t time, int64_t base);
/// Whether the goods of the last refresh belong to an earlier slot than now. A base or a last
/// refresh that lies in the future, or a negative base, is never due.
bool isDue(int64_t base, int64_t lastRefresh, int64_t now);
/// Seconds into the current slot; negative before the base.
int64_t secondsIntoSlot(int64_t base, int64_t now);

/// A goods as the shop's list holds it: the id in the high half, the number left in the low one.
struct Goods {
  int id = 0;
  int left = 0;

  static Goods of(int64_t entry) {
    return {static_cast<int>(entry >> 32), static_cast<int>(entry & 0xffffffff)};
  }
  int64_t entry() const {
    return static_cast<int64_t>(static_cast<uint64_t>(static_cast<uint32_t>(id)) << 32 |
                                static_cast<uint32_t>(left));
  }
};

}  // namespace MaterialShop
