#pragma once

#include <cstdint>
#include <span>

/// The 64-bit masks in which the game server keeps a tower level's beaten monsters and touched
/// events. A number's bit is its position in the map's list; 64 and above, and -1 for an object
/// missing from the list, share the top bit.
namespace TowerMasks {

inline constexpr int kTopBit = 63;

constexpr int bitOf(int number) { return number < 0 || number > kTopBit ? kTopBit : number; }

constexpr bool isSet(int64_t mask, int number) {
  return (static_cast<uint64_t>(mask) >> bitOf(number) & 1) != 0;
}

constexpr int64_t withBit(int64_t mask, int number) {
  return static_cast<int64_t>(static_cast<uint64_t>(mask) | uint64_t{1} << bitOf(number));
}

/// The mask of a level, from 0; 0 for a level that has no entry.
constexpr int64_t levelMask(std::span<const int64_t> masks, int level) {
  return level >= 0 && static_cast<size_t>(level) < masks.size() ? masks[level] : 0;
}

/// Whether every one of a map's `count` monsters is down.
constexpr bool allSet(int64_t mask, int count) {
  for (int number = 0; number < count; ++number) {
    if (!isSet(mask, number)) return false;
  }
  return true;
}

}  // namespace TowerMasks
