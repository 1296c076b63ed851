/*
 * Checks printf-like formatting whose arguments carry their own types, and the joining of an item
 * name to its count.
 */
#include "cscommon/base/TextFormat.h"

#include <gtest/gtest.h>

namespace {

TEST(TextFormat, FillsInNumbersAndStrings) {
  EXPECT_EQ(formatText("%s 获得 %d/%i, 5%%", std::string("Pip"), -3, 4u), "Pip 获得 -3/4, 5%");
  EXPECT_EQ(formatText("%02d:%02d %04d %+d", 7, 123, -5, 1), "07:123 -005 +1");
  EXPECT_EQ(formatText("%.2d:%.2d [%4.2d]", 7, 123, -5), "07:123 [ -05]");
  EXPECT_EQ(formatText("[%4s][%-4d]", "ab", 1), "[  ab][1   ]");
  EXPECT_EQ(formatText("%.1f %6.2f %f", 2.26f, 3, 0.5), "2.3   3.00 0.500000");
  EXPECT_EQ(formatText("%lld", 5'000'000'000), "5000000000");
}

TEST(TextFormat, IsSafeWithAnyPattern) {
  // The argument's type decides, not the letter: %s prints the 5 and %d prints the text.
  EXPECT_EQ(formatText("%s and %d", 5, "text"), "5 and text");
  EXPECT_EQ(formatText("%d %d %s", 1), "1 %d %s");
  // What is no supported conversion stays as written and uses up no argument, so the 1 is still
  // there for the last %d.
  EXPECT_EQ(formatText("%n %p %*d %999999999d 10% sure %d %", 1),
            "%n %p %*d %999999999d 10% sure 1 %");
  EXPECT_EQ(formatText("%s{}", "%s", "unused"), "%s{}");
}

TEST(TextFormat, PartsACountFromItsNameExceptInChinese) {
  EXPECT_EQ(nameWithCount("Coins", 2000), "Coins x2000");
  EXPECT_EQ(nameWithCount("Épée", 1), "Épée x1");
  EXPECT_EQ(nameWithCount("钻石", 30), "钻石x30");
  EXPECT_EQ(nameWithCount("经验书II", 3), "经验书IIx3");
}

}  // namespace
