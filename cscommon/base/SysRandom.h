#pragma once

#include <array>
#include <cstddef>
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

// The 48-bit linear congruential generator that every C library has for these calls.
namespace lcg {

inline constexpr uint64_t kMultiplier = 0x5DEECE66D;
inline constexpr uint64_t kIncrement = 0xB;
inline constexpr uint64_t kStateMask = (uint64_t{1} << 48) - 1;
inline constexpr int kDroppedBits = 17;

constexpr uint64_t step(uint64_t state) { return (state * kMultiplier + kIncrement) & kStateMask; }
constexpr int valueOf(uint64_t state) { return static_cast<int>(state >> kDroppedBits); }

/// `kSteps` steps of the generator in one: the state after n + 1 steps is
/// `(state * multiplier[n] + increment[n])` to 48 bits.
struct Jumps {
  static constexpr size_t kSteps = 32;
  std::array<uint64_t, kSteps> multiplier;
  std::array<uint64_t, kSteps> increment;

  constexpr uint64_t after(uint64_t state, size_t steps) const {
    return (state * multiplier[steps - 1] + increment[steps - 1]) & kStateMask;
  }
};

inline constexpr Jumps kJumps = [] {
  Jumps jumps{};
  uint64_t multiplier = 1;
  uint64_t increment = 0;
  for (size_t n = 0; n < Jumps::kSteps; ++n) {
    // One more step of x -> a x + c.
    multiplier = (multiplier * kMultiplier) & kStateMask;
    increment = (increment * kMultiplier + kIncrement) & kStateMask;
    jumps.multiplier[n] = multiplier;
    jumps.increment[n] = increment;
  }
  return jumps;
}();
static_assert(kJumps.after(7, 2) == step(step(7)));

}  // namespace lcg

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
    m_state = lcg::step(m_state);
    return lcg::valueOf(m_state);
  }
  int randValue(int low, int high) {
    if (low == high) return low;
    return static_cast<int>(low + randValue() % (int64_t{high} - low));
  }
  /// As many values of `randValue()`, in order. Each is worked out straight from the state before
  /// the first, rather than from the one before it, so that they need not wait for each other.
  void fill(std::span<int> values);

 private:
  uint64_t m_state;
};

/// The next draws of the generator, taken from it at once and each worked out only when it is
/// read: the values, and the state in which the generator is left, are those of as many calls of
/// `randValue`.
class Ahead {
 public:
  static constexpr size_t kMost = lcg::Jumps::kSteps;

  /// None.
  Ahead() = default;
  /// Takes `count` draws, at most `kMost`.
  static Ahead take(size_t count);

  /// The `n`th of them, from 0.
  int operator[](size_t n) const { return lcg::valueOf(lcg::kJumps.after(m_start, n + 1)); }

 private:
  /// The generator's state before the first.
  uint64_t m_start = 0;
};

}  // namespace SysRandom
