#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/draw/Font.h"

namespace engine {

/// Letters that are measured at their size in points, so that a text takes the same room in every
/// window, and rendered at their size in pixels, so that it is crisp.
class TrueTypeFont : public Font {
 public:
  class File;
  class Face;

  /// Null when the file is missing or damaged. Every screen needs these, so no purge drops them.
  static std::shared_ptr<TrueTypeFont> load(std::string_view file, int size);

  TrueTypeFont(std::shared_ptr<File> file, int size);
  ~TrueTypeFont() override;

  float lineHeight() const override;
  float advance(char32_t code) override;
  const Glyph* glyph(char32_t code, float density, float outline) override;
  bool isScalable() const override { return true; }
  void renderAhead(std::u32string_view codes, float outline) override;

 private:
  void setDensity(float density);
  /// Adds the letter with that outline to those kept.
  void render(char32_t code, uint64_t outlineSteps);

  std::shared_ptr<File> m_file;
  int m_size;
  std::shared_ptr<Face> m_measuringFace;
  std::unordered_map<char32_t, float> m_advances;

  /// That of the letters last drawn in any font.
  static inline float s_density = 0;
  float m_density = 0;
  std::shared_ptr<Face> m_renderingFace;
  /// By character and outline.
  std::unordered_map<uint64_t, Glyph> m_glyphs;
  /// The last glyph looked up under each slot, since a text is drawn again at every frame; null
  /// for a letter with nothing to draw.
  struct Recent {
    uint64_t key = UINT64_MAX;
    const Glyph* glyph = nullptr;
  };
  static constexpr size_t kRecentSlots = 256;
  std::array<Recent, kRecentSlots> m_recent;
};

}  // namespace engine
