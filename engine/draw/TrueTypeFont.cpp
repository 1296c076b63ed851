#include "engine/draw/TrueTypeFont.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_BITMAP_H
#include FT_SIZES_H
#include FT_TRUETYPE_IDS_H
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "engine/Files.h"
#include "engine/Owned.h"
#include "engine/draw/FontTables.h"
#include "engine/draw/GlyphAtlas.h"
#include "engine/draw/GlyphShape.h"

namespace engine {
namespace {

/// Apart, so that a letter and its outline do not take each other's place among the recent ones.
constexpr uint64_t kRecentStride = 37;

/// A kept glyph's key: the letter with its outline.
uint64_t glyphKey(char32_t code, uint64_t outlineSteps) { return outlineSteps << 32 | code; }

/// Outlines are kept in quarters of a pixel.
constexpr float kOutlineSteps = 4;
constexpr float kWidestOutline = 16;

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

/// A file's bytes mapped rather than read: a font is large, and the font library looks at few of
/// them.
class MappedFile {
 public:
  /// Empty when the file cannot be mapped.
  explicit MappedFile(const std::string& path) {
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) return;
    struct stat status {};
    if (fstat(descriptor, &status) == 0 && status.st_size > 0) {
      void* start =
          mmap(nullptr, static_cast<size_t>(status.st_size), PROT_READ, MAP_PRIVATE, descriptor, 0);
      if (start != MAP_FAILED) {
        m_bytes = {static_cast<const char*>(start), static_cast<size_t>(status.st_size)};
      }
    }
    close(descriptor);
  }
  MappedFile(const MappedFile&) = delete;
  ~MappedFile() {
    if (!m_bytes.empty()) munmap(const_cast<char*>(m_bytes.data()), m_bytes.size());
  }

  std::string_view bytes() const { return m_bytes; }

 private:
  std::string_view m_bytes;
};

/// The font library, shared by every face and let go with the last.
std::shared_ptr<FT_LibraryRec_> fontLibrary() {
  static std::weak_ptr<FT_LibraryRec_> shared;
  if (auto library = shared.lock()) return library;
  FT_Library handle = nullptr;
  if (FT_Init_FreeType(&handle) != 0) return nullptr;
  std::shared_ptr<FT_LibraryRec_> library(handle, [](FT_Library done) { FT_Done_FreeType(done); });
  shared = library;
  return library;
}

/// Letters fitted to the pixels upright only, which keeps their shapes closest to the design.
constexpr FT_Int32 kLoadFlags = FT_LOAD_TARGET_LIGHT;

/// In 26.6 fixed point, as the font library counts.
int wholePixels(FT_Pos pos) { return static_cast<int>((pos + 63) >> 6); }

/// Characters that never show, though they take their room: they only steer how the letters
/// around them are shaped, split or ordered.
bool isInvisible(char32_t code) {
  constexpr std::pair<char32_t, char32_t> kInvisible[] = {
      {0x00AD, 0x00AD}, {0x034F, 0x034F},   {0x061C, 0x061C},   {0x17B4, 0x17B5}, {0x180B, 0x180E},
      {0x200B, 0x200F}, {0x202A, 0x202E},   {0x2060, 0x206F},   {0xFE00, 0xFE0F}, {0xFEFF, 0xFEFF},
      {0xFFF0, 0xFFF8}, {0x1D173, 0x1D17A}, {0xE0000, 0xE0FFF},
  };
  return std::ranges::any_of(kInvisible, [code](const auto& range) {
    return code >= range.first && code <= range.second;
  });
}

/// The covered part of a bitmap of one byte a pixel, its levels of grey spread over the whole
/// byte; `left` and `top` are those of the bitmap's corner.
GlyphShape shapeOf(const FT_Bitmap& bitmap, int left, int top) {
  const int width = static_cast<int>(bitmap.width);
  const int height = static_cast<int>(bitmap.rows);
  const auto row = [&](int y) { return bitmap.buffer + static_cast<ptrdiff_t>(y) * bitmap.pitch; };
  int first = width, last = 0, firstRow = height, lastRow = 0;
  for (int y = 0; y < height; ++y) {
    const FT_Byte* pixels = row(y);
    int x = 0;
    while (x < width && pixels[x] == 0) ++x;
    if (x == width) continue;
    int end = width;
    while (pixels[end - 1] == 0) --end;
    first = std::min(first, x);
    last = std::max(last, end);
    firstRow = std::min(firstRow, y);
    lastRow = y + 1;
  }
  if (first >= last) return {};
  GlyphShape shape{last - first, lastRow - firstRow, {}, left + first, top - firstRow};
  shape.alpha.resize(static_cast<size_t>(shape.width * shape.height));
  const int brightest = std::max(1, bitmap.num_grays - 1);
  auto to = shape.alpha.begin();
  for (int y = firstRow; y < lastRow; ++y, to += shape.width) {
    const FT_Byte* from = row(y) + first;
    if (brightest == 255) {
      std::copy_n(from, shape.width, to);
    } else {
      std::transform(from, from + shape.width, to, [brightest](FT_Byte level) {
        return static_cast<uint8_t>(level * 255 / brightest);
      });
    }
  }
  return shape;
}

}  // namespace

/// A font file, open once for every name that it goes by and every size that it is used in.
class TrueTypeFont::File {
 public:
  /// Null when the file holds no font that can be scaled.
  static std::shared_ptr<File> open(const std::string& path) {
    auto file = std::make_shared<File>(path);
    return file->m_face ? file : nullptr;
  }

  explicit File(const std::string& path) : m_bytes(path), m_library(fontLibrary()) {
    FT_Face face = nullptr;
    if (!m_library || m_bytes.bytes().empty() ||
        FT_New_Memory_Face(m_library.get(), reinterpret_cast<const FT_Byte*>(bytes().data()),
                           static_cast<FT_Long>(bytes().size()), 0, &face) != 0) {
      return;
    }
    m_face.reset(face);
    if (!FT_IS_SCALABLE(face)) {
      m_face.reset();
      return;
    }
    chooseUnicode();
    m_tables.emplace(face, bytes());
  }

  std::string_view bytes() const { return m_bytes.bytes(); }
  FT_Face face() const { return m_face.get(); }
  FT_Library library() const { return m_library.get(); }
  const FontTables& tables() const { return *m_tables; }

 private:
  /// Prefers the charmap with every Unicode character, then one of the first plane.
  void chooseUnicode() {
    const std::span charmaps(m_face->charmaps, static_cast<size_t>(m_face->num_charmaps));
    const auto full = std::ranges::find_if(charmaps, [](FT_CharMap map) {
      return map->platform_id == TT_PLATFORM_MICROSOFT && map->encoding_id == TT_MS_ID_UCS_4;
    });
    const auto firstPlane = std::ranges::find_if(charmaps, [](FT_CharMap map) {
      const auto platform = map->platform_id, encoding = map->encoding_id;
      return (platform == TT_PLATFORM_MICROSOFT &&
              (encoding == TT_MS_ID_UNICODE_CS || encoding == TT_MS_ID_SYMBOL_CS)) ||
             (platform == TT_PLATFORM_ISO && encoding == TT_ISO_ID_10646) ||
             platform == TT_PLATFORM_APPLE_UNICODE;
    });
    if (full != charmaps.end()) {
      FT_Set_Charmap(m_face.get(), *full);
    } else if (firstPlane != charmaps.end()) {
      FT_Set_Charmap(m_face.get(), *firstPlane);
    }
  }

  MappedFile m_bytes;
  std::shared_ptr<FT_LibraryRec_> m_library;
  Owned<FT_FaceRec_, FT_Done_Face> m_face;
  std::optional<FontTables> m_tables;
};

namespace {

/// A font file, shared by every name of the same file and every copy of it: fonts are large, and
/// games ship one under several names.
std::shared_ptr<TrueTypeFont::File> fontFile(std::string_view name) {
  static std::vector<std::weak_ptr<TrueTypeFont::File>> known;
  const auto path = Files::resolve(name);
  if (!path) return nullptr;
  std::erase_if(known, [](const auto& file) { return file.expired(); });
  for (const auto& weak : known) {
    if (auto file = weak.lock(); holds(*path, file->bytes())) return file;
  }
  auto file = TrueTypeFont::File::open(*path);
  if (file) known.push_back(file);
  return file;
}

}  // namespace

/// A font file at one size in pixels. The file's faces share the letters' outlines and what the
/// hinting learnt of them.
class TrueTypeFont::Face {
 public:
  Face(std::shared_ptr<File> file, int size) : m_file(std::move(file)) {
    FT_Size handle = nullptr;
    if (FT_New_Size(m_file->face(), &handle) != 0) return;
    m_size.reset(handle);
    FT_Activate_Size(handle);
    if (FT_Set_Char_Size(m_file->face(), 0, FT_F26Dot6{size} * 64, 0, 0) != 0) m_size.reset();
  }

  bool isOpen() const { return m_size != nullptr; }
  int height() const {
    const FT_Face face = m_file->face();
    return wholePixels(FT_MulFix(face->ascender - face->descender, m_size->metrics.y_scale));
  }
  int ascent() const {
    return wholePixels(FT_MulFix(m_file->face()->ascender, m_size->metrics.y_scale));
  }

  int advance(char32_t code) const {
    const FT_Face face = activeFace();
    const FT_UInt index = FT_Get_Char_Index(face, code);
    if (const auto pixels = m_file->tables().advance(index)) return *pixels;
    if (FT_Load_Glyph(face, index, kLoadFlags) != 0) return 0;
    return wholePixels(face->glyph->metrics.horiAdvance);
  }

  /// The letter's coverage. The latest are kept: an outlined text asks for each letter twice,
  /// to grow its outline and to draw it plain, and other texts of the size use the same letters.
  const GlyphShape& render(char32_t code) {
    if (const auto kept = m_kept.find(code); kept != m_kept.end()) return kept->second;
    if (m_kept.size() == kMostKeptShapes) m_kept.clear();
    return m_kept.emplace(code, renderAnew(code)).first->second;
  }

 private:
  static constexpr size_t kMostKeptShapes = 256;

  GlyphShape renderAnew(char32_t code) const {
    if (isInvisible(code)) return {};
    const FT_Face face = activeFace();
    FT_GlyphSlot slot = face->glyph;
    if (FT_Load_Glyph(face, FT_Get_Char_Index(face, code), kLoadFlags) != 0 ||
        FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0) {
      return {};
    }
    if (slot->bitmap.pixel_mode == FT_PIXEL_MODE_GRAY) {
      return shapeOf(slot->bitmap, slot->bitmap_left, slot->bitmap_top);
    }
    FT_Bitmap converted;
    FT_Bitmap_Init(&converted);
    GlyphShape shape;
    if (FT_Bitmap_Convert(m_file->library(), &slot->bitmap, &converted, 1) == 0) {
      shape = shapeOf(converted, slot->bitmap_left, slot->bitmap_top);
    }
    FT_Bitmap_Done(m_file->library(), &converted);
    return shape;
  }

  /// The file's face, at this size.
  FT_Face activeFace() const {
    FT_Activate_Size(m_size.get());
    return m_file->face();
  }

  std::shared_ptr<File> m_file;
  Owned<FT_SizeRec_, FT_Done_Size> m_size;
  std::unordered_map<char32_t, GlyphShape> m_kept;
};

std::shared_ptr<TrueTypeFont> TrueTypeFont::load(std::string_view file, int size) {
  struct Family {
    std::shared_ptr<File> file;
    std::map<int, std::shared_ptr<TrueTypeFont>> sizes;
  };
  static std::map<std::string, Family, std::less<>> families;

  auto family = families.find(file);
  if (family == families.end()) {
    auto opened = fontFile(file);
    if (!opened) return nullptr;
    family = families.emplace(file, Family{std::move(opened)}).first;
  }
  auto& font = family->second.sizes[size];
  if (!font) font = std::make_shared<TrueTypeFont>(family->second.file, size);
  return font->m_measuringFace->isOpen() ? font : nullptr;
}

TrueTypeFont::TrueTypeFont(std::shared_ptr<File> file, int size)
    : m_file(std::move(file)),
      m_size(size),
      m_measuringFace(std::make_shared<Face>(m_file, size)) {}

TrueTypeFont::~TrueTypeFont() = default;

float TrueTypeFont::lineHeight() const { return static_cast<float>(m_measuringFace->height()); }

float TrueTypeFont::advance(char32_t code) {
  const auto [entry, isNew] = m_advances.try_emplace(code);
  if (isNew) entry->second = static_cast<float>(m_measuringFace->advance(code));
  return entry->second;
}

const Font::Glyph* TrueTypeFont::glyph(char32_t code, float density, float outline) {
  s_density = density;
  if (density != m_density) setDensity(density);
  const auto steps =
      static_cast<uint64_t>(std::clamp(outline * density, 0.0f, kWidestOutline) * kOutlineSteps);
  const uint64_t key = glyphKey(code, steps);
  Recent& recent = m_recent[(code + steps * kRecentStride) % m_recent.size()];
  if (recent.key == key) return recent.glyph;
  auto found = m_glyphs.find(key);
  if (found == m_glyphs.end()) {
    render(code, steps);
    found = m_glyphs.find(key);
  }
  recent = {key, found->second.picture ? &found->second : nullptr};
  return recent.glyph;
}

void TrueTypeFont::renderAhead(std::u32string_view codes, float outline) {
  const float density = m_density > 0 ? m_density : s_density;
  if (density <= 0) return;
  for (const char32_t code : codes) glyph(code, density, outline);
}

void TrueTypeFont::setDensity(float density) {
  m_density = density;
  m_glyphs.clear();
  m_recent.fill({});
  const int pixels =
      std::max(1, static_cast<int>(std::lround(static_cast<float>(m_size) * density)));
  m_renderingFace = pixels == m_size ? m_measuringFace : std::make_shared<Face>(m_file, pixels);
}

void TrueTypeFont::render(char32_t code, uint64_t outlineSteps) {
  static GlyphAtlas atlas;
  static const GlyphShape kNothing;
  const GlyphShape& plain = m_renderingFace->isOpen() ? m_renderingFace->render(code) : kNothing;
  Glyph& glyph = m_glyphs[glyphKey(code, outlineSteps)];
  if (plain.width == 0) return;

  GlyphShape shape = grown(plain, static_cast<float>(outlineSteps) / kOutlineSteps);
  const Vec2 baseline{0, -static_cast<float>(m_measuringFace->ascent())};
  const Vec2 corner{static_cast<float>(shape.left), static_cast<float>(shape.top - shape.height)};
  const Size size{static_cast<float>(shape.width) / m_density,
                  static_cast<float>(shape.height) / m_density};
  glyph = {atlas.add(shape.width, shape.height, std::move(shape.alpha)),
           {baseline + corner * (1 / m_density), size}};
}

}  // namespace engine
