#pragma once

#include <optional>
#include <string_view>

#include <ft2build.h>
#include FT_FREETYPE_H

namespace engine {

/// Reads a letter's advance from the tables of a TrueType font, without loading its outline: the
/// font library hints such letters lightly by looking at them, fitting them upright only, so
/// their advances stay those of the tables, rounded to whole pixels. Letters that this cannot
/// tell have to be loaded to be measured. Meant for the first font of a file, open at one size.
class FontTables {
 public:
  /// `file` holds the face's bytes, and outlives it.
  FontTables(FT_Face face, std::string_view file);

  /// In whole pixels; none when only loading the letter tells.
  std::optional<int> advance(FT_UInt index) const;

 private:
  /// The letter whose advance the letter takes: itself or one of its parts.
  std::optional<FT_UInt> metricsSource(FT_UInt index) const;
  std::optional<std::string_view> bytes(std::string_view table, size_t at, size_t length) const;

  FT_Face m_face;
  std::string_view m_loca, m_glyf, m_hmtx;
  bool m_longOffsets = false;
  FT_UInt m_horizontalMetrics = 0;
};

}  // namespace engine
