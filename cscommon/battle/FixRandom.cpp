#include "cscommon/battle/FixRandom.h"

#include <numeric>

#include "cscommon/base/Arithmetic.h"

int FixRandom::rand() {
  m_state = m_state * 214013U + 2531011U;
  return static_cast<int>((m_state >> 16) & 0x7fff);
}

int FixRandom::rand(int low, int high) {
  const int draw = rand();
  return low == high ? low : wrappingSum(low, draw % wrappingDifference(high, low));
}

int FixRandom::randValue(int low, int high) { return low == high ? low : rand(low, high); }

bool FixRandom::checkRandRate(int perMille) { return rand() % 1000 < perMille; }

int FixRandom::randRangePick(std::span<const int> weights) {
  const int draw = rand(0, std::accumulate(weights.begin(), weights.end(), 0, wrappingSum));
  int index = 0;
  int sum = 0;
  for (const int weight : weights) {
    sum = wrappingSum(sum, weight);
    if (sum > draw) break;
    ++index;
  }
  return index;
}
