#pragma once

#include <cstdint>
#include <limits>

// The game server computes in plain 32-bit registers. These give its results for every input,
// also where the plain operators would be undefined.

constexpr int wrappingSum(int a, int b) { return static_cast<int>(int64_t{a} + b); }
constexpr int wrappingDifference(int a, int b) { return static_cast<int>(int64_t{a} - b); }
constexpr int wrappingProduct(int a, int b) { return static_cast<int>(int64_t{a} * b); }

/// The nearest int to a wider value. Counts, balances and times that are worked out of synced
/// values use these, so that values at the ends of the range give an end rather than a wrap.
constexpr int clampedToInt(int64_t value) {
  using Limits = std::numeric_limits<int>;
  return static_cast<int>(value < Limits::min()   ? Limits::min()
                          : value > Limits::max() ? Limits::max()
                                                  : value);
}
constexpr int clampedSum(int a, int b) { return clampedToInt(int64_t{a} + b); }
constexpr int clampedDifference(int a, int b) { return clampedToInt(int64_t{a} - b); }
constexpr int clampedProduct(int a, int b) { return clampedToInt(int64_t{a} * b); }

/// Toward zero; the lowest int for a value that no int holds.
constexpr int truncated(double value) {
  constexpr double kLimit = 2147483648.0;
  return value >= -kLimit && value < kLimit ? static_cast<int>(value)
                                            : std::numeric_limits<int>::min();
}

/// Toward zero; the nearest int for a value that no int holds, and 0 for what is not a number.
constexpr int saturated(double value) {
  using Limits = std::numeric_limits<int>;
  if (value >= Limits::max()) return Limits::max();
  if (value <= Limits::min()) return Limits::min();
  return value == value ? static_cast<int>(value) : 0;
}
