#include "engine/draw/TrueTypeFont.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <utility>

#include "engine/Files.h"
#include "engine/Owned.h"
#include "engine/draw/GlyphAtlas.h"

namespace engine {
namespace {

/// Outlines are kept in quarters of a pixel.
constexpr float kOutlineSteps = 4;
constexpr float kWidestOutline = 16;

/// A letter's white pixels, with the place of their upper left corner: right of the pen and above
/// the baseline.
struct Shape {
  Image image;
  int left = 0;
  int top = 0;
};

/// Without the empty rows and columns around it.
Shape trimmed(const Shape& shape) {
  const Image& image = shape.image;
  int left = image.width(), right = 0, top = image.height(), bottom = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (image.at(x, y).a == 0) continue;
      left = std::min(left, x);
      right = std::max(right, x + 1);
      top = std::min(top, y);
      bottom = y + 1;
    }
  }
  if (left >= right) return {};
  Shape result{Image(right - left, bottom - top), shape.left + left, shape.top - top};
  for (int y = top; y < bottom; ++y) {
    for (int x = left; x < right; ++x) result.image.at(x - left, y - top) = image.at(x, y);
  }
  return result;
}

/// Thicker by `radius` on every side, inside a clear border for filtering to fade into.
Shape grown(const Shape& shape, float radius) {
  const Image& image = shape.image;
  const int reach = static_cast<int>(std::ceil(radius));
  const int margin = reach + 1;
  Shape result{Image(image.width() + 2 * margin, image.height() + 2 * margin, {255, 255, 255, 0}),
               shape.left - margin, shape.top + margin};
  for (int dy = -reach; dy <= reach; ++dy) {
    for (int dx = -reach; dx <= reach; ++dx) {
      const double weight = std::clamp(radius + 1 - std::hypot(dx, dy), 0.0, 1.0);
      for (int y = 0; weight > 0 && y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
          uint8_t& alpha = result.image.at(x + margin + dx, y + margin + dy).a;
          alpha = std::max(alpha, static_cast<uint8_t>(image.at(x, y).a * weight));
        }
      }
    }
  }
  return result;
}

/// Whether the file holds just these bytes, read a piece at a time.
bool holds(const std::string& path, std::string_view bytes) {
  constexpr size_t kPiece = 64 * 1024;
  std::error_code error;
  if (std::filesystem::file_size(path, error) != bytes.size() || error) return false;
  std::ifstream file(path, std::ios::binary);
  std::string piece(kPiece, '\0');
  for (size_t at = 0; at < bytes.size(); at += kPiece) {
    const size_t length = std::min(kPiece, bytes.size() - at);
    if (!file.read(piece.data(), static_cast<std::streamsize>(length))) return false;
    if (std::string_view(piece).substr(0, length) != bytes.substr(at, length)) return false;
  }
  return true;
}

/// The bytes of a font file, shared by every name of the same file and every copy of it: fonts are
/// large, and games ship one under several names.
std::shared_ptr<const std::string> fontBytes(std::string_view file) {
  static std::vector<std::weak_ptr<const std::string>> known;
  const auto path = Files::resolve(file);
  if (!path) return nullptr;
  std::erase_if(known, [](const auto& bytes) { return bytes.expired(); });
  for (const auto& weak : known) {
    if (auto bytes = weak.lock(); holds(*path, *bytes)) return bytes;
  }
  auto bytes = Files::read(file);
  if (!bytes) return nullptr;
  auto shared = std::make_shared<const std::string>(std::move(*bytes));
  known.push_back(shared);
  return shared;
}

}  // namespace

/// A font file, opened at one size in pixels.
class TrueTypeFont::Face {
 public:
  Face(std::shared_ptr<const std::string> bytes, int size) : m_bytes(std::move(bytes)) {
    TTF_Init();
    SDL_RWops* stream = SDL_RWFromConstMem(m_bytes->data(), static_cast<int>(m_bytes->size()));
    if (stream) m_font.reset(TTF_OpenFontRW(stream, SDL_TRUE, size));
    if (m_font) TTF_SetFontHinting(m_font.get(), TTF_HINTING_LIGHT);
  }
  ~Face() {
    m_font.reset();
    TTF_Quit();
  }

  bool isOpen() const { return m_font != nullptr; }
  int height() const { return TTF_FontHeight(m_font.get()); }
  int ascent() const { return TTF_FontAscent(m_font.get()); }

  int advance(char32_t code) const {
    int advance = 0;
    TTF_GlyphMetrics32(m_font.get(), code, nullptr, nullptr, nullptr, nullptr, &advance);
    return advance;
  }

  Shape render(char32_t code) const {
    const Owned<SDL_Surface, SDL_FreeSurface> line(
        TTF_RenderGlyph32_Blended(m_font.get(), code, SDL_Color{255, 255, 255, 255}));
    if (!line) return {};
    // The letter comes on a line of its own, which is widened for what juts out to the left or
    // above.
    int left = 0, top = 0;
    TTF_GlyphMetrics32(m_font.get(), code, &left, nullptr, nullptr, &top, nullptr);
    Shape shape{Image(line->w, line->h), std::min(left, 0), std::max(top, ascent())};
    SDL_ConvertPixels(line->w, line->h, line->format->format, line->pixels, line->pitch,
                      SDL_PIXELFORMAT_RGBA32, shape.image.pixels().data(),
                      line->w * static_cast<int>(sizeof(Color)));
    return trimmed(shape);
  }

 private:
  std::shared_ptr<const std::string> m_bytes;
  Owned<TTF_Font, TTF_CloseFont> m_font;
};

std::shared_ptr<TrueTypeFont> TrueTypeFont::load(std::string_view file, int size) {
  struct Family {
    std::shared_ptr<const std::string> bytes;
    std::map<int, std::shared_ptr<TrueTypeFont>> sizes;
  };
  static std::map<std::string, Family, std::less<>> families;

  auto family = families.find(file);
  if (family == families.end()) {
    auto bytes = fontBytes(file);
    if (!bytes) return nullptr;
    family = families.emplace(file, Family{std::move(bytes)}).first;
  }
  auto& font = family->second.sizes[size];
  if (!font) font = std::make_shared<TrueTypeFont>(family->second.bytes, size);
  return font->m_measuringFace->isOpen() ? font : nullptr;
}

TrueTypeFont::TrueTypeFont(std::shared_ptr<const std::string> bytes, int size)
    : m_bytes(std::move(bytes)),
      m_size(size),
      m_measuringFace(std::make_shared<Face>(m_bytes, size)) {}

TrueTypeFont::~TrueTypeFont() = default;

float TrueTypeFont::lineHeight() const { return static_cast<float>(m_measuringFace->height()); }

float TrueTypeFont::advance(char32_t code) {
  const auto [entry, isNew] = m_advances.try_emplace(code);
  if (isNew) entry->second = static_cast<float>(m_measuringFace->advance(code));
  return entry->second;
}

const Font::Glyph* TrueTypeFont::glyph(char32_t code, float density, float outline) {
  if (density != m_density) setDensity(density);
  const auto steps =
      static_cast<uint64_t>(std::clamp(outline * density, 0.0f, kWidestOutline) * kOutlineSteps);
  const auto [entry, isNew] = m_glyphs.try_emplace(steps << 32 | code);
  if (isNew) entry->second = render(code, static_cast<float>(steps) / kOutlineSteps);
  return entry->second.picture ? &entry->second : nullptr;
}

void TrueTypeFont::setDensity(float density) {
  m_density = density;
  m_glyphs.clear();
  const int pixels =
      std::max(1, static_cast<int>(std::lround(static_cast<float>(m_size) * density)));
  m_renderingFace = pixels == m_size ? m_measuringFace : std::make_shared<Face>(m_bytes, pixels);
}

Font::Glyph TrueTypeFont::render(char32_t code, float outlinePixels) const {
  static GlyphAtlas atlas;
  const Shape plain = m_renderingFace->isOpen() ? m_renderingFace->render(code) : Shape{};
  if (plain.image.width() == 0) return {};

  const Shape shape = grown(plain, outlinePixels);
  const Vec2 baseline{0, -static_cast<float>(m_measuringFace->ascent())};
  const Vec2 corner{static_cast<float>(shape.left),
                    static_cast<float>(shape.top - shape.image.height())};
  const Size size = shape.image.size();
  return {atlas.add(shape.image),
          {baseline + corner * (1 / m_density), {size.width / m_density, size.height / m_density}}};
}

}  // namespace engine
