/*
 * Pins down small text helpers by input and result: number conversion, three ways of splitting,
 * replacing, player names, and copying into a fixed buffer. The cases sit where the helpers differ
 * or stop, such as empty pieces, cut UTF-8 sequences and a full buffer.
 */
#include <gtest/gtest.h>

#include <array>

#include "cscommon/base/StringOpt.h"
#include "cscommon/base/StringUtil.h"
#include "cscommon/base/ValueOpt.h"

namespace {

using Pieces = std::vector<std::string>;

TEST(ValueOpt, ReadsTheFirstNumberOrWordAndIgnoresTheRest) {
  EXPECT_EQ(ValueOpt::convert<int>("12abc"), 12);
  EXPECT_EQ(ValueOpt::convert<int>("  -7"), -7);
  EXPECT_EQ(ValueOpt::convert<int>("abc"), 0);
  EXPECT_EQ(ValueOpt::convert<unsigned short>("8080/x"), 8080);
  EXPECT_EQ(ValueOpt::convert<std::string>(" a b"), "a");
  EXPECT_EQ(ValueOpt::convert(1.5f), "1.5");
  EXPECT_EQ(ValueOpt::convert(1234567.0f), "1.23457e+06");
  EXPECT_EQ(ValueOpt::convert(5'000'000'000LL), "5000000000");
}

TEST(Split, TheThreeKindsDifferInTheirEmptyPieces) {
  // For "a,,b," the character split drops just the empty piece at the end, the set split drops
  // both empty ones, and the whole-separator split keeps both.
  const struct {
    std::string_view text;
    Pieces byCharacter, bySet, byWholeSeparator;
  } cases[] = {
      {"", {}, {}, {""}},
      {"a,,b,", {"a", "", "b"}, {"a", "b"}, {"a", "", "b", ""}},
      {",a;b", {"", "a;b"}, {"a", "b"}, {"", "a;b"}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(StringOpt::split(c.text, ','), c.byCharacter) << c.text;
    EXPECT_EQ(StringOpt::split(c.text, ",;"), c.bySet) << c.text;
    EXPECT_EQ(ValueOpt::split(c.text, ","), c.byWholeSeparator) << c.text;
  }
  EXPECT_EQ(ValueOpt::split("a::b:c", "::"), (Pieces{"a", "b:c"}));
  // Each separator is used once, in order: the first colon cuts off a/b, then the next slash cuts
  // off c, and d:e is left whole.
  EXPECT_EQ(StringOpt::splitSequence("a/b:c/d:e", ":/"), (Pieces{"a/b", "c", "d:e"}));
}

TEST(StringOpt, ReplacingNeverSearchesWhatItInserted) {
  std::string text = "aaa";
  StringOpt::replaceStr(text, "a", "aa");
  EXPECT_EQ(text, "aaaaaa");
  StringOpt::replaceStr(text, "aa", "");
  EXPECT_EQ(text, "");
}

TEST(StringOpt, APlayerNameHoldsLettersDigitsAndIdeographs) {
  for (const char* name : {"", "Ab9", "勇者1", "！～"}) {
    EXPECT_TRUE(StringOpt::isValidPlayerName(name)) << name;
  }
  for (const char* name : {"a b", "é", "あ", "😀", "\xE5\x8B", "\xE5\x8B\x07"}) {
    EXPECT_FALSE(StringOpt::isValidPlayerName(name)) << name;
  }
}

TEST(StringUtil, CountsCharactersAndCopiesWithinTheBuffer) {
  EXPECT_EQ(utf8CharCount("勇者a😀"), 4);
  std::array<char, 4> buffer{};
  EXPECT_TRUE(StringUtil::copyStr(buffer, "abc"));
  // Four bytes hold three characters and the terminator, so wxyz is cut to wxy and the result is
  // false.
  EXPECT_FALSE(StringUtil::copyStr(buffer, "wxyz"));
  EXPECT_STREQ(buffer.data(), "wxy");
}

}  // namespace
