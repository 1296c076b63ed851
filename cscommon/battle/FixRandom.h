#pragma once

#include <cstdint>
#include <span>

#include "cscommon/base/Arithmetic.h"
#include "cscommon/base/NonCopyable.h"

/// A battle's own generator: the same seed gives the same draws here and on the game server.
class FixRandom : qo::NonCopyable {
 public:
  void reset(uint32_t seed) { m_state = seed; }

  /// 0-32767.
  int rand() {
    m_state = m_state * 214013U + 2531011U;
    return static_cast<int>((m_state >> 16) & 0x7fff);
  }
  /// From `low` up to but without `high`; `low` when they are equal. Always draws.
  int rand(int low, int high) {
    const int draw = rand();
    return low == high ? low : wrappingSum(low, draw % wrappingDifference(high, low));
  }

  int randValue() { return rand(); }
  /// As `rand`, but equal bounds make no draw.
  int randValue(int low, int high) { return low == high ? low : rand(low, high); }

  /// True with the given chance. Always draws.
  bool checkRandRate(int perMille) {
    // Most odds are certain, and a certainty needs no remainder.
    constexpr int kCertain = 1000;
    const int draw = rand();
    return perMille >= kCertain || draw % kCertain < perMille;
  }

  /// An index, each with the chance of its weight; the list's length when no weight is hit.
  int randRangePick(std::span<const int> weights);

 private:
  uint32_t m_state = 0;
};
