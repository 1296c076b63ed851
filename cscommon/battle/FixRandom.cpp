/*
 * Picks an index by weight with a single draw: weights 10, 30 and 60 with a draw of 25 give index
 * 1.
 */
#include "cscommon/battle/FixRandom.h"

#include <numeric>

#include "cscommon/base/Arithmetic.h"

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
