#include "engine/draw/FontTables.h"

#include FT_TRUETYPE_TABLES_H

#include <algorithm>
#include <cstdint>

namespace engine {
namespace {

/// Bytes of a letter's outline before its points or parts.
constexpr size_t kOutlineHeader = 10;
/// How deep parts within parts are followed to the letter that lends its metrics.
constexpr int kDeepestPart = 8;

// A composite letter's part, by its flags.
constexpr uint16_t kWordArguments = 0x0001;
constexpr uint16_t kScale = 0x0008;
constexpr uint16_t kMoreParts = 0x0020;
constexpr uint16_t kTwoScales = 0x0040;
constexpr uint16_t kMatrix = 0x0080;
constexpr uint16_t kLendsMetrics = 0x0200;

uint16_t bigEndian16(std::string_view bytes, size_t at = 0) {
  return static_cast<uint16_t>(static_cast<uint8_t>(bytes[at]) << 8 |
                               static_cast<uint8_t>(bytes[at + 1]));
}

int16_t signed16(std::string_view bytes, size_t at = 0) {
  return static_cast<int16_t>(bigEndian16(bytes, at));
}

uint32_t bigEndian32(std::string_view bytes, size_t at = 0) {
  return static_cast<uint32_t>(bigEndian16(bytes, at)) << 16 | bigEndian16(bytes, at + 2);
}

/// The bytes of the table with that tag in the first font of the file; empty when it has none.
std::string_view table(std::string_view file, std::string_view tag) {
  constexpr size_t kDirectory = 12, kRecord = 16;
  size_t font = 0;
  if (file.starts_with("ttcf")) {
    if (file.size() < 16) return {};
    font = bigEndian32(file, 12);
  }
  if (font + kDirectory > file.size()) return {};
  const size_t tables = bigEndian16(file, font + 4);
  for (size_t i = 0; i < tables; ++i) {
    const size_t record = font + kDirectory + i * kRecord;
    if (record + kRecord > file.size()) return {};
    if (file.substr(record, 4) != tag) continue;
    const size_t offset = bigEndian32(file, record + 8), length = bigEndian32(file, record + 12);
    if (offset > file.size() || length > file.size() - offset) return {};
    return file.substr(offset, length);
  }
  return {};
}

/// The part that lends a composite letter its metrics; none when none does.
std::optional<FT_UInt> lendingPart(std::string_view parts, bool& isReadable) {
  isReadable = false;
  for (size_t at = 0; at + 4 <= parts.size();) {
    const uint16_t flags = bigEndian16(parts, at);
    if (flags & kLendsMetrics) {
      isReadable = true;
      return bigEndian16(parts, at + 2);
    }
    at += 4 + ((flags & kWordArguments) ? 4 : 2);
    if (flags & kScale) {
      at += 2;
    } else if (flags & kTwoScales) {
      at += 4;
    } else if (flags & kMatrix) {
      at += 8;
    }
    if (!(flags & kMoreParts)) {
      isReadable = at <= parts.size();
      return {};
    }
  }
  return {};
}

}  // namespace

FontTables::FontTables(FT_Face face, std::string_view file) : m_face(face) {
  const auto* head = static_cast<const TT_Header*>(FT_Get_Sfnt_Table(face, FT_SFNT_HEAD));
  const auto* horizontal = static_cast<const TT_HoriHeader*>(FT_Get_Sfnt_Table(face, FT_SFNT_HHEA));
  // The variations of a font move its letters, and a tricky font is hinted by its instructions.
  if (!head || !horizontal || horizontal->number_Of_HMetrics == 0 ||
      FT_HAS_MULTIPLE_MASTERS(face) || FT_IS_TRICKY(face)) {
    return;
  }
  m_loca = table(file, "loca");
  m_glyf = table(file, "glyf");
  m_hmtx = table(file, "hmtx");
  m_longOffsets = head->Index_To_Loc_Format != 0;
  m_horizontalMetrics = horizontal->number_Of_HMetrics;
}

std::optional<std::string_view> FontTables::bytes(std::string_view table, size_t at,
                                                  size_t length) const {
  if (at > table.size() || length > table.size() - at) return {};
  return table.substr(at, length);
}

std::optional<FT_UInt> FontTables::metricsSource(FT_UInt index) const {
  for (int depth = 0; depth < kDeepestPart; ++depth) {
    if (index >= static_cast<FT_UInt>(m_face->num_glyphs)) return {};
    const size_t entry = m_longOffsets ? 4 : 2;
    const auto place = bytes(m_loca, index * entry, 2 * entry);
    if (!place) return {};
    const size_t start = m_longOffsets ? bigEndian32(*place) : 2 * size_t{bigEndian16(*place)};
    const size_t end = m_longOffsets ? bigEndian32(*place, 4) : 2 * size_t{bigEndian16(*place, 2)};
    if (end <= start) return index;
    const auto outline = bytes(m_glyf, start, end - start);
    if (!outline || outline->size() < kOutlineHeader) return {};
    if (signed16(*outline) >= 0) return index;
    bool isReadable = false;
    const auto part = lendingPart(outline->substr(kOutlineHeader), isReadable);
    if (!isReadable) return {};
    if (!part) return index;
    // The part's own advance, wherever the part is moved to.
    index = *part;
  }
  return {};
}

std::optional<int> FontTables::advance(FT_UInt index) const {
  if (m_hmtx.empty()) return {};
  const auto source = metricsSource(index);
  if (!source) return {};
  const auto metrics = bytes(m_hmtx, std::min(*source, m_horizontalMetrics - 1) * 4, 2);
  if (!metrics) return {};
  const FT_Pos advance = FT_MulFix(bigEndian16(*metrics), m_face->size->metrics.x_scale);
  return static_cast<int>((advance + 32) >> 6);
}

}  // namespace engine
