#pragma once

#include <cstddef>
#include <cstdint>

/// Undoing the five row filters of PNG files with three or four bytes a pixel, a pixel at a time
/// in vector registers where the processor has them, straight into a picture's rows.
namespace engine::PngFilters {

/// Bytes that may be read, though not written, past the end of each filtered row: a pixel of three
/// bytes is read as four.
inline constexpr size_t kReadBeyond = 1;

/// Undoes one row's filter: `filtered` holds its `width` pixels of `channels` bytes, three or four,
/// and `row` takes them as four bytes each, those of three bytes made opaque; `above` is the row
/// above, of four bytes a pixel, already undone (zeros above the first). False for a filter that
/// does not exist.
bool undo(uint8_t filter, size_t channels, const uint8_t* filtered, const uint8_t* above,
          uint8_t* row, size_t width);

}  // namespace engine::PngFilters
