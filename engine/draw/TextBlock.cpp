/*
 * Breaks a text into lines, places its letters and draws them in up to three passes. The setters
 * only mark the layout as stale; asking for the size redoes it, and drawing asks for the size
 * first. Letters are placed relative to the block's upper left corner, so moving the block needs
 * no new layout. Each pass keeps the last quad of every letter, index for index with the letters.
 */
#include "engine/draw/TextBlock.h"

#include <algorithm>

#include "engine/Utf8.h"
#include "engine/draw/Font.h"
#include "engine/draw/Renderer.h"

namespace engine {
namespace {

using Line = std::u32string_view;

constexpr float kNearlyAlike = 0.97f;

/// Chinese, Japanese and Korean, which need no blank to break a line.
bool isIdeographic(char32_t code) {
  constexpr char32_t kFirstRadical = 0x2E80;
  return code >= kFirstRadical;
}

bool mayBreakBetween(char32_t before, char32_t after) {
  constexpr Line kNeverFirst = U" ,.!?:;)，。、！？：；）》」』】”…";
  // A blank never starts a line; it stays at the end of the one before, where `wrap` cuts it off.
  if (kNeverFirst.find(after) != Line::npos) return false;
  return before == ' ' || isIdeographic(before) || isIdeographic(after);
}

/// How many characters of the paragraph go on its first line: at least one.
size_t firstLineLength(Line paragraph, Font& font, float wrapWidth) {
  float width = 0;
  // 0 stands for no break found, as no line can break before its first character.
  size_t lastBreak = 0;
  for (size_t i = 0; i < paragraph.size(); ++i) {
    if (i > 0 && mayBreakBetween(paragraph[i - 1], paragraph[i])) lastBreak = i;
    width += font.advance(paragraph[i]);
    // A blank may overhang, since it is cut off later. With advances of 10 and a width of 35, "ab
    // cd" overflows at "c" and breaks after the blank, at 3; "abcd" has no break and is cut at 3
    // too.
    if (width > wrapWidth && i > 0 && paragraph[i] != ' ') return lastBreak > 0 ? lastBreak : i;
  }
  return paragraph.size();
}

void wrap(Line paragraph, Font& font, float wrapWidth, std::vector<Line>& lines) {
  // The body runs once even for an empty paragraph, so that an empty line keeps its height.
  do {
    Line line = paragraph.substr(0, firstLineLength(paragraph, font, wrapWidth));
    paragraph.remove_prefix(line.size());
    while (line.ends_with(' ')) line.remove_suffix(1);
    lines.push_back(line);
  } while (!paragraph.empty());
}

std::vector<Line> breakIntoLines(Line text, Font& font, float wrapWidth) {
  std::vector<Line> lines;
  // `<=` lets a text that is empty or ends in a line break give a last, empty line: "a\n" makes
  // two.
  for (size_t start = 0; start <= text.size();) {
    const Line paragraph = text.substr(start, text.find('\n', start) - start);
    start += paragraph.size() + 1;
    if (wrapWidth > 0) {
      wrap(paragraph, font, wrapWidth, lines);
    } else {
      lines.push_back(paragraph);
    }
  }
  return lines;
}

float widthOf(Line line, Font& font) {
  float width = 0;
  for (const char32_t code : line) width += font.advance(code);
  return width;
}

float indent(Align align, float spare) {
  if (align == Align::Left) return 0;
  // Rounded down to whole points: a spare 7 indents by 3.
  return align == Align::Right ? spare : std::floor(spare / 2);
}

}  // namespace

void TextBlock::setText(std::string_view text) {
  if (text == m_text) return;
  m_text = text;
  m_laidOut = false;
}

void TextBlock::setStyle(const TextStyle& style) {
  if (style == m_style) return;
  m_style = style;
  m_font = nullptr;
  m_laidOut = false;
}

Size TextBlock::size() const {
  if (!m_laidOut) layOut();
  return m_size;
}

void TextBlock::layOut() const {
  if (!m_font) m_font = Font::load(m_style);
  std::u32string codes = decodeUtf8(m_text);
  // Tabs become blanks before the next step, which would otherwise erase them with the other
  // control characters.
  std::ranges::replace(codes, U'\t', U' ');
  std::erase_if(codes, [](char32_t code) { return code < ' ' && code != '\n'; });
  // The lines are views into `codes`, which must stay unchanged from here on.
  const std::vector<Line> lines = breakIntoLines(codes, *m_font, m_style.wrapWidth);

  m_size = {};
  // The widest line has to be known before any line can be indented.
  for (const Line line : lines) m_size.width = std::max(m_size.width, widthOf(line, *m_font));
  m_letters.clear();
  for (const Line line : lines) {
    // The height so far is the depth of this line's top: at a line height of 24, the second line
    // starts at -24.
    Vec2 pen{indent(m_style.align, m_size.width - widthOf(line, *m_font)), -m_size.height};
    for (const char32_t code : line) {
      const float advance = m_font->advance(code);
      m_letters.push_back({code, pen, advance});
      pen.x += advance;
    }
    m_size.height += m_font->lineHeight();
  }
  m_laidOut = true;
}

void TextBlock::draw(Renderer& renderer, Vec2 corner, const Paint& paint) const {
  // This also lays the text out if need be, which loads the font used below.
  const Size block = size();
  // Letters, outlines and shadows may jut out of the block a little.
  const float margin = m_font->lineHeight();
  const Rect reach{corner - Vec2{margin, margin},
                   {block.width + 2 * margin, block.height + 2 * margin}};
  if (!renderer.canShow(reach, paint.transform)) return;

  const Vec2 topLeft = corner + Vec2{0, block.height};
  if (m_font->isScalable()) {
    Paint edge = paint;
    edge.color = m_style.edgeColor * Color{.a = paint.color.a};
    const float outline = m_style.outline;
    // From back to front: the shadow, then the outline, then the letters over both.
    if (m_style.shadow != Vec2{}) {
      drawLetters(renderer, topLeft + m_style.shadow, outline, edge, kShadow);
    }
    if (outline > 0) drawLetters(renderer, topLeft, outline, edge, kOutline);
  }
  drawLetters(renderer, topLeft, 0, paint, kLetters);
}

void TextBlock::renderAhead(std::string_view others) const {
  if (m_text.empty() && others.empty()) return;
  if (!m_font) m_font = Font::load(m_style);
  std::u32string codes = decodeUtf8(m_text) + decodeUtf8(others);
  std::erase_if(codes, [](char32_t code) { return code < ' '; });
  m_font->renderAhead(codes, 0);
  // The outline and its shadow use glyphs of this width; a shadow without an outline uses the
  // plain ones.
  if (m_font->isScalable() && m_style.outline > 0) m_font->renderAhead(codes, m_style.outline);
}

void TextBlock::drawLetters(Renderer& renderer, Vec2 topLeft, float outline, const Paint& paint,
                            Pass pass) const {
  const auto [across, up] = renderer.density();
  const float density = std::max(across, up);
  // Where the window has nearly the stage's shape, letters keep theirs and so stay crisp.
  const bool keepsShape = m_font->isScalable() && std::min(across, up) > kNearlyAlike * density;
  // With densities of 2 across and 1.96 up, heights are multiplied by about 1.02, so that both
  // directions come out at 2 pixels a point.
  const Vec2 unstretch = keepsShape ? Vec2{density / across, density / up} : Vec2{1, 1};
  // A letter outside the clip is neither rendered nor drawn. What juts out of its place stays
  // within a line of it, besides the outline.
  const Rect visible = renderer.visibleBox(paint.transform);
  const float lineHeight = m_font->lineHeight();
  const float margin = lineHeight + outline;
  std::vector<DrawnLetter>& drawn = m_drawn[pass];
  drawn.resize(m_letters.size());
  auto kept = drawn.begin();
  for (const auto& [code, pen, advance] : m_letters) {
    // Moves on for skipped letters too, or the later ones would be compared with the wrong
    // entries.
    DrawnLetter& letter = *kept++;
    const Vec2 corner = topLeft + pen;
    // y points up, so the letter's place reaches one line height down from its pen.
    const Rect reach{{corner.x - margin, corner.y - lineHeight - margin},
                     {advance + 2 * margin, lineHeight + 2 * margin}};
    if (!reach.intersects(visible)) continue;
    const Font::Glyph* glyph = m_font->glyph(code, density, outline);
    if (!glyph) continue;
    const Picture& picture = glyph->picture;
    if (!picture) continue;
    const auto [width, height] = glyph->box.size.at(unstretch);
    const Rect box{topLeft + pen + glyph->box.origin, {width, height}};
    // Entries left from an earlier text or position fail this comparison and are worked out anew.
    // The texture pointer serves only to compare.
    if (letter.texture != picture.texture.get() || letter.region != picture.region ||
        letter.box != box) {
      letter = {picture.texture.get(), picture.region, box, Renderer::QuadForm(box)};
    }
    renderer.drawPicture(picture, paint, paint.blend, letter.form);
  }
}

}  // namespace engine
