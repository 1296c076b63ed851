#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace engine {

/// The cells in the text of a TMX layer: "csv", or "base64" that is plain or packed with "zlib" or
/// "gzip". Nothing unless there are exactly `count`.
std::optional<std::vector<uint32_t>> decodeLayerCells(std::string_view text,
                                                      std::string_view encoding,
                                                      std::string_view compression, size_t count);

}  // namespace engine
