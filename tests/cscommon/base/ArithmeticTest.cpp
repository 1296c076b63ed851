/*
 * Checks that sums, differences and products stop at the ends of int where they would overflow,
 * with values at both ends and just inside them.
 */
#include "cscommon/base/Arithmetic.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

constexpr int kMax = std::numeric_limits<int>::max();
constexpr int kMin = std::numeric_limits<int>::min();

TEST(Arithmetic, ClampedResultsStopAtTheEndsOfTheRange) {
  struct Case {
    int a;
    int b;
    int sum;
    int difference;
    int product;
  };
  // In the last case the product is -4294967280, which would wrap to 16 in 32 bits: a wrong result
  // whose sign alone shows the overflow.
  const Case cases[] = {
      {2, 3, 5, -1, 6},
      {kMax, 1, kMax, kMax - 1, kMax},
      {kMin, 1, kMin + 1, kMin, kMin},
      {kMin, -1, kMin, kMin + 1, kMax},
      {kMax, kMax, kMax, 0, kMax},
      {kMin, kMax, -1, kMin, kMin},
      {-214748364, 20, -214748344, -214748384, kMin},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.a << ", " << c.b);
    EXPECT_EQ(clampedSum(c.a, c.b), c.sum);
    EXPECT_EQ(clampedDifference(c.a, c.b), c.difference);
    EXPECT_EQ(clampedProduct(c.a, c.b), c.product);
  }
  // One operand is widened first, so the sum itself cannot overflow before it is clamped.
  EXPECT_EQ(clampedToInt(int64_t{kMax} + kMax), kMax);
  EXPECT_EQ(clampedToInt(int64_t{kMin} - kMax), kMin);
}

}  // namespace
