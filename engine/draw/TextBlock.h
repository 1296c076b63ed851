#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Geometry.h"
#include "engine/draw/Renderer.h"

namespace engine {

class Font;
class Texture;

enum class Align { Left, Center, Right };

struct TextStyle {
  /// A TrueType font (".ttf"), a bitmap font (".fnt"), or a picture (".png") that holds the
  /// characters of `stripCharacters` side by side in cells of one width.
  std::string font = "fonts/stxihei.ttf";
  /// In points. The other two kinds of font have the size they were drawn in.
  float size = 20;
  std::string stripCharacters = "0123456789";
  /// How the lines stand to each other.
  Align align = Align::Center;
  /// Lines break at blanks, or between characters where they must, to stay within it. 0 for never.
  float wrapWidth = 0;
  /// For TrueType: an outline of that many points, and a shadow at that offset, both in
  /// `edgeColor`.
  float outline = 0;
  Vec2 shadow;
  Color edgeColor = kBlack;

  friend bool operator==(const TextStyle&, const TextStyle&) = default;
};

/// A UTF-8 text set in one style. A value; it is measured without a graphics context.
class TextBlock {
 public:
  const std::string& text() const { return m_text; }
  void setText(std::string_view text);
  const TextStyle& style() const { return m_style; }
  void setStyle(const TextStyle& style);

  /// An empty text is one line high and has no width.
  Size size() const;
  /// With its lower left corner at `corner`. The paint's colour is the colour of the letters.
  void draw(Renderer& renderer, Vec2 corner, const Paint& paint) const;
  /// Renders the letters of the text, and those of `others`, in this style now, for a screen that
  /// will draw them later.
  void renderAhead(std::string_view others = {}) const;

 private:
  struct Letter {
    char32_t code;
    /// The upper left corner of its place on the line, from that of the block.
    Vec2 pen;
    float advance;
  };

  /// What a letter was last drawn with in one of the passes, so that a frame that draws it alike
  /// pays only for the move of its quad, not for working the quad out again.
  struct DrawnLetter {
    const Texture* texture = nullptr;
    Rect region;
    Rect box;
    Renderer::QuadForm form;
  };
  enum Pass { kShadow, kOutline, kLetters, kPasses };

  void layOut() const;
  void drawLetters(Renderer& renderer, Vec2 topLeft, float outline, const Paint& paint,
                   Pass pass) const;

  std::string m_text;
  TextStyle m_style;

  // Worked out when first needed, so that a label that is still being set up loads no font.
  mutable std::shared_ptr<Font> m_font;
  mutable std::vector<Letter> m_letters;
  mutable Size m_size;
  mutable bool m_laidOut = false;
  /// For each pass, a letter at the same place as in `m_letters`.
  mutable std::array<std::vector<DrawnLetter>, kPasses> m_drawn;
};

}  // namespace engine
