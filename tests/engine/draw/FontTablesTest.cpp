#include "engine/draw/FontTables.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

namespace engine {
namespace {

/// A font file's first face, opened from its bytes in memory.
class OpenFont {
 public:
  explicit OpenFont(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    m_bytes.assign(std::istreambuf_iterator<char>(file), {});
    FT_Init_FreeType(&m_library);
    FT_New_Memory_Face(m_library, reinterpret_cast<const FT_Byte*>(m_bytes.data()),
                       static_cast<FT_Long>(m_bytes.size()), 0, &m_face);
  }
  ~OpenFont() {
    if (m_face) FT_Done_Face(m_face);
    FT_Done_FreeType(m_library);
  }
  OpenFont(const OpenFont&) = delete;

  std::string& bytes() { return m_bytes; }
  FT_Face face() const { return m_face; }

  /// As the font library has it once the letter is loaded.
  int loadedAdvance(FT_UInt index) const {
    if (FT_Load_Glyph(m_face, index, FT_LOAD_TARGET_LIGHT) != 0) return -1;
    return static_cast<int>((m_face->glyph->metrics.horiAdvance + 63) >> 6);
  }

 private:
  std::string m_bytes;
  FT_Library m_library = nullptr;
  FT_Face m_face = nullptr;
};

constexpr const char* kFonts[] = {
    "content/fonts/stxihei.ttf",
    "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
};

TEST(FontTablesTest, TellTheAdvanceThatTheLoadedLetterHas) {
  // A space; a letter of parts, one of which lends it metrics that its own entry does not have;
  // another whose lending part is moved; a plain ideograph; one that the font lacks.
  constexpr char32_t kLetters[] = {U' ',      U'A',      U'g',      U'7',
                                   U'\u02BC', U'\u4E04', U'\u4E00', U'\U0010FFFD'};
  constexpr FT_F26Dot6 kSizes[] = {9, 13, 22, 37};
  for (const char* path : kFonts) {
    OpenFont font(path);
    ASSERT_NE(font.face(), nullptr) << path;
    const FontTables tables(font.face(), font.bytes());
    for (const FT_F26Dot6 size : kSizes) {
      FT_Set_Char_Size(font.face(), 0, size * 64, 0, 0);
      int told = 0, asked = 0;
      const auto check = [&](FT_UInt index) {
        ++asked;
        const auto advance = tables.advance(index);
        if (!advance) return;
        ++told;
        EXPECT_EQ(*advance, font.loadedAdvance(index))
            << path << " letter " << index << " at " << size;
      };
      for (const char32_t letter : kLetters) check(FT_Get_Char_Index(font.face(), letter));
      for (FT_Long index = 0; index < font.face()->num_glyphs; index += 17) {
        check(static_cast<FT_UInt>(index));
      }
      // Without having to load them, or measuring gains nothing.
      EXPECT_GT(told, asked * 99 / 100) << path;
    }
  }
}

TEST(FontTablesTest, TellNothingFromATableThatRunsPastTheFile) {
  for (const std::string_view table : {"loca", "glyf", "hmtx"}) {
    OpenFont font(kFonts[0]);
    std::string& bytes = font.bytes();
    // Its record in the table directory: tag, checksum, offset and length.
    const size_t record = bytes.find(table);
    ASSERT_LT(record, 1024u) << table;
    bytes.replace(record + 12, 4, "\x7F\xFF\xFF\xFF", 4);

    FT_Set_Char_Size(font.face(), 0, 20 * 64, 0, 0);
    const FontTables tables(font.face(), bytes);
    for (const char32_t letter : {U'A', U'\u4E00', U'\u4E04'}) {
      EXPECT_FALSE(tables.advance(FT_Get_Char_Index(font.face(), letter))) << table;
    }
  }
}

}  // namespace
}  // namespace engine
