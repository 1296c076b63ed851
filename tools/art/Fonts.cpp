// Bitmap fonts and digit strips take the options of a text layer; a typeface is an installed font.

#include <fmt/core.h>

#include <cmath>

#include "tools/art/Kinds.h"
#include "tools/art/Lettering.h"
#include "tools/art/Painter.h"

namespace art {
namespace {

// Blank to tilde are 95 characters, which fit the 16 by 6 = 96 cells of the page.
constexpr char kFirstCharacter = ' ';
constexpr char kLastCharacter = '~';
constexpr int kColumns = 16;
constexpr int kRows = 6;

// Keeps only the options of the entry; its own words, the kind, path and size, give way to those
// of a text layer. The painter centres the letter in the cell.
Canvas glyph(char character, Extent cell, const Clause& style) {
  const Clause layer{{"text", std::string(1, character)}, style.options};
  return paint(cell, {&layer, 1});
}

std::vector<std::string> bitmapFont(const Entry& entry) {
  Clause style = entry.head;
  style.options["pt"] = entry.head.word(2, "the size of the letters");
  const double height = style.number("pt", 0);
  const std::string font = style.text("font", Lettering::kCaptionFont);
  const double line = style.has("stroke") ? style.number("line", 2) : 0;
  // Measured with the same font and size as the glyphs, plus the stroke above and below. All cells
  // share this height, so the letters keep a common baseline.
  const double lineHeight = std::ceil(Lettering("M", font, height).lines().height + 2 * line);
  // The painter shrinks a letter wider than the cell less two line widths, so the cell is made
  // wider than the letters' size.
  const Extent cell{std::ceil(1.25 * height + 4 * line), lineHeight};

  Canvas page({cell.width * kColumns, cell.height * kRows});
  std::string text = fmt::format(
      "info face=\"{0}\" size={1}\n"
      "common lineHeight={2} base={1} scaleW={3} scaleH={4} pages=1\n"
      "page id=0 file=\"{0}.png\"\nchars count={5}\n",
      stemOf(entry), height, lineHeight, page.width(), page.height(),
      kLastCharacter - kFirstCharacter + 1);
  for (char character = kFirstCharacter; character <= kLastCharacter; ++character) {
    // "A" is 65, so its place is 33: row 2, column 1.
    const auto [row, column] = std::div(character - kFirstCharacter, kColumns);
    const double x = column * cell.width, y = row * cell.height;
    const Canvas drawn = glyph(character, cell, style);
    // The whole cell is pasted, but the font's text names only the inked part of it, and the
    // offsets make up for the margin.
    const Box ink = drawn.ink();
    const double width = Lettering(std::string(1, character), font, height).lines().width;
    // The stroke adds to the advance too, so that outlined neighbours do not crowd each other.
    const long advance = std::lround(width + line);
    page.paste(drawn, x, y);
    // The advance is centred in the cell, so its left edge lies at half the spare width. With a
    // cell of 40, an advance of 20 and ink from 12, the offset is 12 - 10 = 2.
    text += fmt::format(
        "char id={} x={} y={} width={} height={} xoffset={} yoffset={} xadvance={} page=0\n",
        int{character}, x + ink.x, y + ink.y, ink.width, ink.height,
        std::lround(ink.x - (cell.width - static_cast<double>(advance)) / 2), ink.y, advance);
  }
  // The order must match the outputs of `bitmapFontJob`: the text, then the page.
  return {text, page.encode(".png")};
}

std::vector<std::string> strip(const Entry& entry) {
  const Extent cell = Extent::parse(entry.head.word(2, "the size of a cell"));
  const std::string characters = entry.head.text("characters", "0123456789");
  Clause style = entry.head;
  // The painter rejects options that a text layer does not know, so this one has to go before the
  // glyphs are drawn.
  style.options.erase("characters");
  // `emplace` leaves a `pt` from the manifest alone; the cell's height is only the default.
  style.options.emplace("pt", fmt::format("{}", cell.height));
  Canvas canvas({cell.width * static_cast<double>(characters.size()), cell.height});
  for (int i = 0; i < std::ssize(characters); ++i) {
    canvas.paste(glyph(characters[i], cell, style), i * cell.width, 0);
  }
  return {canvas.encode(".png")};
}

}  // namespace

// The paths are checked here, at once. The lambda holds its own copy of the entry, so the job can
// run after the caller's entry is gone.
Job bitmapFontJob(const Entry& entry) {
  return {.outputs = {pathOf(entry), pathOf(entry, ".png")},
          .make = [entry] { return bitmapFont(entry); }};
}

Job stripJob(const Entry& entry) {
  return {.outputs = {pathOf(entry)}, .make = [entry] { return strip(entry); }};
}

// Copies the installed font's file unchanged; the family is looked up only when the job runs.
Job typefaceJob(const Entry& entry) {
  return {.outputs = {pathOf(entry)}, .make = [entry] {
            const std::string& family = entry.head.word(2, "the font's family");
            return std::vector{readFile(Lettering::fontFile(family))};
          }};
}

}  // namespace art
