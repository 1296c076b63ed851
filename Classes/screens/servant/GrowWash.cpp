/*
 * Works out a grow wash in plain functions that hold no state. `draw` uses the generator once for
 * the tone and, if the hero's span is above 0, once more for the place inside that tone's band.
 * The count, row and fee functions set the price, and the last three serve the chart and the check
 * of the answer.
 */
#include "Classes/screens/servant/GrowWash.h"

#include <algorithm>

namespace GrowWash {
namespace {

constexpr int kMostRows = 10;
constexpr int kCoinFee = 1;
constexpr int kBands = 5;
/// The first roll of each tone above 0.
constexpr std::array<int, 4> kToneFloors = {8, 38, 78, 98};
constexpr int kRolls = 100;

}  // namespace

int washCount(int washPointNumber) { return std::max(washPointNumber, 0); }

// A count of 0 pays by row 1, a count of 9 by row 10, and a count of 25 still by row 10.
int washRow(int count) { return std::clamp(count + 1, 1, kMostRows); }

Fee feeOf(int row) {
  const ResetGrowElement& element = ResetGrowTable::instance()->getResetGrowElement(row);
  return {element.fee, element.type == kCoinFee};
}

int randomTone(int roll) {
  if (roll < 0 || roll >= kRolls) return 4;
  // The result is how many floors lie at or below the roll: 7 gives 0, 8 gives 1, 97 gives 3 and
  // 98 gives 4.
  return static_cast<int>(std::ranges::upper_bound(kToneFloors, roll) - kToneFloors.begin());
}

Draw calculateGrowTone(int tone, int low, int top, const Random& random) {
  const int span = top - low;
  if (span <= 0) return {low, 0};
  const int width = span / kBands;
  if (width == 0) {
    const int offset = static_cast<int>(random() % span);
    return {low + offset, offset};
  }
  // What does not divide evenly goes to the lowest bands, one number each. A span of 23 has width
  // 4 and three wider bands, so tone 3 draws offsets 16 to 19 and tone 4 draws 20 to 23.
  const int wider = span % kBands;
  int offset = 0;
  if (tone >= wider) {
    offset = wider * (width + 1) + (tone - wider) * width + 1 + static_cast<int>(random() % width);
  } else if (tone == 0) {
    // So band 0 starts at the low end itself, and one above its end is never drawn.
    offset = static_cast<int>(random() % (width + 1));
  } else {
    offset = tone * (width + 1) + 1 + static_cast<int>(random() % (width + 1));
  }
  return {static_cast<int>(static_cast<float>(offset) + static_cast<float>(low)), tone};
}

Draw draw(const WashAttribute& attribute, const HeroElement& hero, const Random& random) {
  const int tone = randomTone(static_cast<int>(random() % kRolls));
  return calculateGrowTone(tone, hero.*attribute.low, hero.*attribute.top, random);
}

engine::Vec2 calculatePoint(float ratio, engine::Vec2 centre, engine::Vec2 outer) {
  return outer * ratio + centre * (1 - ratio);
}

float growthRatio(int value, int top) {
  return top == 0 ? 0 : static_cast<float>(value) / static_cast<float>(top);
}

bool washCounted(int countBefore, int countAfter, int64_t balanceBefore, int64_t balanceAfter) {
  return countAfter > countBefore || balanceAfter < balanceBefore;
}

}  // namespace GrowWash
