/*
 * Checks text layout by size and text drawing by pixels. Each test builds a TextBlock from a style
 * and a string, then reads its size or renders it and samples or counts exact colours. Strip and
 * bitmap fonts are written by the tests, so their results can be worked out by hand; TrueType
 * results are compared between two renderings instead. The last test covers the UTF-8 decoder.
 */
#include "engine/draw/TextBlock.h"

#include "engine/Utf8.h"
#include "tests/engine/draw/DrawingTest.h"

namespace engine {
namespace {

class TextBlockTest : public DrawingTest {
 protected:
  static TextBlock block(std::string_view text, const TextStyle& style = {}) {
    TextBlock result;
    result.setStyle(style);
    result.setText(text);
    return result;
  }

  // Draws at (10, 10), so every pixel position sampled after it is shifted by 10 both ways.
  void renderText(const TextBlock& text, Color color = kWhite) {
    render([&] { text.draw(renderer, {10, 10}, {.color = color}); });
  }
};

TEST_F(TextBlockTest, BreaksLinesWhereAReaderExpects) {
  writeSquares("cells.png", 10, {{kRed, kRed, kRed, kRed}});
  const TextStyle style{.font = "cells.png", .stripCharacters = "a 字。", .wrapWidth = 40};
  // Each character is a cell of 10 by 10, so four fit the width of 40. "aa aa" needs 50 and breaks
  // at its space, which then adds no width: 20 by 20. Nine letters without a space are cut 4, 4
  // and 1. In the last case the full stop may not begin a line, so it takes the fourth character
  // down with it: 3 and 2 cells, 30 wide. Empty text still has the height of a line.
  const std::pair<std::string_view, Size> cases[] = {
      {"", {0, 10}},          {"aa a", {40, 10}},       {"aa aa", {20, 20}},
      {"aaaa   a", {40, 20}}, {"aaaaaaaaa", {40, 30}},  {"a\r\n\na", {10, 30}},
      {"a 字字字", {40, 20}}, {"字字字字。", {30, 20}},
  };
  for (const auto& [text, size] : cases) EXPECT_EQ(block(text, style).size(), size) << text;
}

TEST_F(TextBlockTest, PlacesTheLettersOfABitmapFont) {
  writeSquares("page.png", 4, {{kRed, kGreen}});
  write("two.fnt", R"(common lineHeight=10 base=8
page id=0 file="page.png"
char id=49 x=0 y=0 width=4 height=4 xoffset=1 yoffset=0 xadvance=6 page=0
char id=50 x=4 y=0 width=4 height=4 xoffset=0 yoffset=6 xadvance=5 page=0
)");
  // The font has no "?", which takes no room: the first line is 6 + 5 = 11 wide.
  const TextBlock text = block("1?2\n2", {.font = "two.fnt", .align = Align::Right});
  EXPECT_EQ(text.size(), (Size{11, 20}));
  renderText(text);
  // y grows upwards, so the first line spans 20 to 30. The "1" starts at 10 + 1 = 11 with its top
  // row at 29.
  EXPECT_EQ(pixel(11, 29), kRed);
  EXPECT_EQ(pixel(10, 29), kBlack);
  EXPECT_EQ(pixel(16, 20), kGreen);
  // The second line is 5 wide and aligned right, so it starts at 10 + 11 - 5 = 16 and its "2"
  // covers columns 16 to 19.
  EXPECT_EQ(pixel(19, 10), kGreen);
}

TEST_F(TextBlockTest, TrueTypeLettersHaveTheirOutlineAndShadow) {
  renderText(block("H汉", {.size = 40}), kGreen);
  const auto letters = count(kGreen);
  EXPECT_GT(letters, 200);

  renderText(block("H汉", {.size = 40, .outline = 2, .edgeColor = kRed}), kGreen);
  // The outline may not cover any of the letters' own pixels.
  EXPECT_EQ(count(kGreen), letters);
  EXPECT_GT(count(kRed), 200);

  renderText(block("H汉", {.size = 40, .shadow = {100, 0}, .edgeColor = kRed}), kGreen);
  // Shifted by 100, the shadow lies clear of the letters, so all of its shape shows.
  EXPECT_EQ(count(kRed), letters);
}

TEST_F(TextBlockTest, AnInvisibleCharacterTakesItsRoomAndShowsNothing) {
  const TextBlock plain = block("HH", {.size = 40});
  renderText(plain);
  const auto letters = count(kWhite);

  // U+00AD is the soft hyphen.
  const TextBlock hyphenated = block("H\u00ADH", {.size = 40});
  EXPECT_GT(hyphenated.size().width, plain.size().width);
  renderText(hyphenated);
  EXPECT_EQ(count(kWhite), letters);
}

TEST_F(TextBlockTest, ShowsAllThatItsClipLetsThrough) {
  // Across the lower two lines and the letters of each, but well away from the first.
  const Rect clip{{25, 40}, {60, 30}};
  // Counts over the same rectangle as clip; change the two together.
  const auto inClip = [&] {
    int covered = 0;
    for (int y = 40; y < 70; ++y) {
      for (int x = 25; x < 85; ++x) covered += pixel(x, y) == kGreen;
    }
    return covered;
  };
  const TextBlock text = block("H汉\nH汉\nH汉", {.size = 40, .outline = 3, .edgeColor = kRed});
  renderText(text, kGreen);
  const int shown = inClip();
  EXPECT_GT(shown, 100);

  render([&] {
    renderer.pushClip(clip, {});
    text.draw(renderer, {10, 10}, {.color = kGreen});
    renderer.popClip();
  });
  EXPECT_EQ(inClip(), shown);
  // The check before this shows that nothing is lost inside the clip, this one that nothing is
  // drawn outside it.
  EXPECT_EQ(count(kGreen), shown);
}

TEST_F(TextBlockTest, IsRenderedAtTheWindowsResolution) {
  renderText(block("H", {.size = 40}));
  const auto fullyCovered = count(kWhite);

  surface.emplace(Surface::Options{.width = 2048, .height = 1220, .offscreen = true});
  renderText(block("H", {.size = 20}));
  // Half the text size at a larger resolution covers the same pixels. Letters rendered small and
  // then stretched would have blurred edges and another count.
  EXPECT_EQ(count(kWhite), fullyCovered);
}

TEST(Utf8Test, ReplacesWhatIsMalformed) {
  EXPECT_EQ(decodeUtf8("aé汉😀"), U"aé汉😀");
  // A stray continuation byte, a sequence cut short and an impossible byte give one U+FFFD each,
  // and the "z" that cuts a sequence short is kept. It also ends the hex escape before it, which a
  // letter from a to f would not.
  EXPECT_EQ(decodeUtf8("\x80z\xE6\xB1z\xFF\xE6"), U"\uFFFDz\uFFFDz\uFFFD\uFFFD");
}

}  // namespace
}  // namespace engine
