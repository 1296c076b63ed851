#pragma once

#include <cstdint>
#include <limits>

// The game server computes in plain 32-bit registers. These give its results for every input,
// also where the plain operators would be undefined.

constexpr int wrappingSum(int a, int b) { return static_cast<int>(int64_t{a} + b); }
constexpr int wrappingDifference(int a, int b) { return static_cast<int>(int64_t{a} - b); }
constexpr int wrappingProduct(int a, int b) { return static_cast<int>(int64_t{a} * b); }

/// Toward zero; the lowest int for a value that no int holds.
constexpr int truncated(double value) {
  constexpr double kLimit = 2147483648.0;
  return value >= -kLimit && value < kLimit ? static_cast<int>(value)
                                            : std::numeric_limits<int>::min();
}
