#pragma once

#include <cstdint>
#include <span>
#include <vector>

/// Random values from the C library's process-wide 48-bit generator.
namespace SysRandom {

/// The next value, 0 to 2^31 - 1.
int randValue();

/// A value from `low` up to but not including `high`; `low`, with no draw, when the two are equal.
int randValue(int low, int high);

/// An index below `count`, from a draw scaled in single precision as the game server does; the
/// highest draws, which round up to `count`, give `count` - 1. 0 when `count` is 0.
int clampedDraw(int count);
/// The same for a given draw of 0 to 2^31 - 1.
int clampedDraw(int count, long draw);

/// True `rate` times in a thousand.
bool checkRandRate(int rate);

/// An index drawn in proportion to its weight; -1 when a weight is negative or none is positive.
int randRangePick(const std::vector<int>& weights);

/// Seeds the generator anew from the clock, differently on every call.
void reset();

/// Many draws in a row without a library call for each: the values, and the state in which the
/// generator is left, are those of as many calls of `randValue`. It holds the generator's state
/// while it lives, so nothing else may draw meanwhile.
class Batch {
 public:
  Batch();
  ~Batch();
  Batch(const Batch&) = delete;
  Batch& operator=(const Batch&) = delete;

  int randValue() {
    m_state = step(m_state);
    return valueOf(m_state);
  }
  int randValue(int low, int high) {
    if (low == high) return low;
    return static_cast<int>(low + randValue() % (int64_t{high} - low));
  }
  /// As many values of `randValue()`, in order. Each is worked out straight from the state before
  /// the first, rather than from the one before it, so that they need not wait for each other.
  void fill(std::span<int> values);

 private:
  // The 48-bit linear congruential generator that every C library has for these calls.
  static constexpr uint64_t kMultiplier = 0x5DEECE66D;
  static constexpr uint64_t kIncrement = 0xB;
  static constexpr uint64_t kStateMask = (uint64_t{1} << 48) - 1;
  static constexpr int kDroppedBits = 17;

  static constexpr uint64_t step(uint64_t state) {
    return (state * kMultiplier + kIncrement) & kStateMask;
  }
  static constexpr int valueOf(uint64_t state) { return static_cast<int>(state >> kDroppedBits); }

  uint64_t m_state;
};

}  // namespace SysRandom
