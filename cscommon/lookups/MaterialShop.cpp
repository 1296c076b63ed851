/*
 * Counts time in half-hour slots from a player's base, not from the clock's own half hours.
 */
#include "cscommon/lookups/MaterialShop.h"

namespace MaterialShop {

int64_t slotOf(int64_t time, int64_t base) { return (time - base) / kSlotSeconds; }

// With base 1000, goods refreshed at 2700 are in slot 0 and are due at 2800, the start of slot 1.
// The order checks ensure that unequal slots mean a later one.
bool isDue(int64_t base, int64_t lastRefresh, int64_t now) {
  return 0 <= base && base <= lastRefresh && lastRefresh <= now &&
         slotOf(lastRefresh, base) != slotOf(now, base);
}

int64_t secondsIntoSlot(int64_t base, int64_t now) { return (now - base) % kSlotSeconds; }

}  // namespace MaterialShop
