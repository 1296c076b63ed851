/*
 * Picks the kind of font by the file's ending: a strip picture, a bitmap font, or otherwise
 * TrueType. When that gives nothing, it reports the file and tries the system fonts in order, then
 * drawn boxes.
 */
#include "engine/draw/Font.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/draw/BitmapFont.h"
#include "engine/draw/FileCache.h"
#include "engine/draw/TextBlock.h"
#include "engine/draw/TrueTypeFont.h"

namespace engine {
namespace {

constexpr float kLargestSize = 256;

constexpr std::string_view kSystemFonts[] = {
    "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc",
    "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
    "/system/fonts/NotoSansCJK-Regular.ttc",
};

std::shared_ptr<Font> standIn(int size) {
  for (const std::string_view file : kSystemFonts) {
    if (auto font = TrueTypeFont::load(file, size)) return font;
  }
  return BitmapFont::boxes(static_cast<float>(size));
}

}  // namespace

std::shared_ptr<Font> Font::load(const TextStyle& style) {
  static FileCache<Font> bitmapFonts;
  const std::string& file = style.font;
  // Whole sizes from 1 to 256: 17.5 becomes 18, and 300 becomes 256. Bitmap fonts ignore it.
  const int size = static_cast<int>(std::lround(std::clamp(style.size, 1.0f, kLargestSize)));

  std::shared_ptr<Font> font;
  if (file.ends_with(".png")) {
    // The characters belong to the key, since one strip read with other characters is another
    // font.
    font = bitmapFonts.get(fmt::format("{}\n{}", file, style.stripCharacters),
                           [&] { return BitmapFont::fromStrip(file, style.stripCharacters); });
  } else if (file.ends_with(".fnt")) {
    font = bitmapFonts.get(file, [&] { return BitmapFont::load(file); });
  } else {
    font = TrueTypeFont::load(file, size);
  }
  if (font) return font;
  Content::report(file, "missing or damaged font");
  return standIn(size);
}

}  // namespace engine
