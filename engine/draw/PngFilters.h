#pragma once

#include <cstddef>
#include <cstdint>

/// Undoing the five row filters of PNG files with three or four bytes a pixel, a pixel at a time
/// in vector registers where the processor has them.
namespace engine::PngFilters {

/// Bytes that may be read, though not written, past the end of each row handed in: a pixel of
/// three bytes is read as four.
inline constexpr size_t kReadBeyond = 1;

/// Undoes one row's filter in place, against the row above it, already undone (zeros above the
/// first). False for a filter that does not exist.
template <size_t kChannels>
bool undo(uint8_t filter, uint8_t* row, const uint8_t* above, size_t size);

}  // namespace engine::PngFilters
