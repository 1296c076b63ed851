#pragma once

#include <string_view>
#include <unordered_map>

#include "engine/draw/Font.h"

namespace engine {

/// Letters cut from pictures. A character that the font lacks is left out.
class BitmapFont : public Font {
 public:
  /// A ".fnt" file in the text form of the BMFont format; null when it is missing or damaged.
  static std::shared_ptr<BitmapFont> load(std::string_view file);
  /// A picture that holds the characters side by side, in cells of one width.
  static std::shared_ptr<BitmapFont> fromStrip(std::string_view file, std::string_view characters);
  /// A box for each ASCII character: the last resort when there is no font at all.
  static std::shared_ptr<BitmapFont> boxes(float size);

  float lineHeight() const override { return m_lineHeight; }
  float advance(char32_t code) override;
  const Glyph* glyph(char32_t code, float density, float outline) override;

 private:
  struct Letter {
    Glyph glyph;
    float advance = 0;
  };

  float m_lineHeight = 0;
  std::unordered_map<char32_t, Letter> m_letters;
};

}  // namespace engine
