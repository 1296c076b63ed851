/*
 * Builds fonts whose letters are parts of pictures, from a ".fnt" file, from a strip of equal
 * cells, or as plain boxes. Each way fills the line height and a table from character code to
 * glyph and advance, which `advance` and `glyph` then only look up. Glyph boxes are measured from
 * the top of the line with y going up, so a letter lies below zero.
 */
#include "engine/draw/BitmapFont.h"

#include <fmt/core.h>

#include <charconv>
#include <map>
#include <sstream>

#include "engine/Files.h"
#include "engine/Utf8.h"
#include "engine/draw/Texture.h"

namespace engine {
namespace {

/// A line such as `char id=48 x=0 y=0`.
class FntLine {
 public:
  // Keeps only a view, so the text must outlive the line.
  explicit FntLine(std::string_view text) : m_text(text) {}

  std::string_view kind() const { return m_text.substr(0, m_text.find(' ')); }

  int integer(std::string_view key) const {
    // The space before and the equals sign after make the whole key match: "x" finds neither
    // "xoffset=" nor "max=". A missing or unreadable number leaves the value at 0.
    const std::string_view digits = after(fmt::format(" {}=", key));
    int value = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), value);
    return value;
  }

  float number(std::string_view key) const { return static_cast<float>(integer(key)); }

  std::string_view quoted(std::string_view key) const {
    // Reads up to the closing quote, so a file name may contain spaces.
    const std::string_view rest = after(fmt::format(" {}=\"", key));
    return rest.substr(0, rest.find('"'));
  }

 private:
  std::string_view after(std::string_view label) const {
    const size_t at = m_text.find(label);
    return at == std::string_view::npos ? "" : m_text.substr(at + label.size());
  }

  std::string_view m_text;
};

}  // namespace

std::shared_ptr<BitmapFont> BitmapFont::load(std::string_view file) {
  auto font = std::make_shared<BitmapFont>();
  std::map<int, std::shared_ptr<Texture>> pages;
  // A missing file reads as no lines at all and so ends as null in the last check.
  std::istringstream lines(Files::read(file).value_or(""));
  for (std::string text; std::getline(lines, text);) {
    const FntLine line(text);
    if (line.kind() == "common") {
      font->m_lineHeight = line.number("lineHeight");
    } else if (line.kind() == "page") {
      // Letters look their page up by this id, so a page's line has to come before the letters
      // that use it.
      pages[line.integer("id")] = Texture::load(Files::beside(file, line.quoted("file")));
    } else if (line.kind() == "char") {
      const Size size{line.number("width"), line.number("height")};
      const Picture picture{pages[line.integer("page")],
                            {{line.number("x"), line.number("y")}, size}};
      // One letter without a picture gives up the whole font.
      if (!picture) return nullptr;
      // The file counts `yoffset` downwards from the top of the line: an offset of 5 and a height
      // of 20 give a box from -25 to -5.
      const Rect box{{line.number("xoffset"), -line.number("yoffset") - size.height}, size};
      font->m_letters[line.integer("id")] = {{picture, box}, line.number("xadvance")};
    }
  }
  return font->m_lineHeight > 0 && !font->m_letters.empty() ? font : nullptr;
}

std::shared_ptr<BitmapFont> BitmapFont::fromStrip(std::string_view file,
                                                  std::string_view characters) {
  const auto texture = Texture::load(file);
  const std::u32string codes = decodeUtf8(characters);
  auto font = std::make_shared<BitmapFont>();
  font->m_lineHeight = texture->size().height;
  float left = 0;
  for (const char32_t code : codes) {
    // Characters are counted after decoding, so one of several bytes still takes one cell: 10
    // characters on a picture 200 wide get 20 each.
    const Size cell{texture->size().width / static_cast<float>(codes.size()), font->m_lineHeight};
    font->m_letters[code] = {{{texture, {{left, 0}, cell}}, {{0, -cell.height}, cell}}, cell.width};
    left += cell.width;
  }
  return font;
}

std::shared_ptr<BitmapFont> BitmapFont::boxes(float size) {
  // The box is 1 narrower than the advance, which leaves a gap: a size of 20 gives boxes 9 wide,
  // 10 apart.
  const Glyph box{Picture::placeholder(), {{0, -size}, {size / 2 - 1, size}}};
  auto font = std::make_shared<BitmapFont>();
  font->m_lineHeight = size;
  // A space moves the pen on but gets no box.
  font->m_letters[' '].advance = size / 2;
  for (char32_t code = '!'; code <= '~'; ++code) font->m_letters[code] = {box, size / 2};
  return font;
}

float BitmapFont::advance(char32_t code) {
  const auto letter = m_letters.find(code);
  return letter == m_letters.end() ? 0 : letter->second.advance;
}

const Font::Glyph* BitmapFont::glyph(char32_t code, float /*density*/, float /*outline*/) {
  // The letters exist at one size only, so density and outline make no difference. The result
  // points into the table and lives no longer than the font.
  const auto letter = m_letters.find(code);
  return letter == m_letters.end() ? nullptr : &letter->second.glyph;
}

}  // namespace engine
