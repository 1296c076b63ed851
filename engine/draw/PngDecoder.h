#pragma once

#include <optional>
#include <string_view>

#include "engine/draw/Image.h"

/// The PNG files that nearly all pictures are, 8-bit RGB or RGBA and not interlaced, decoded in
/// a fraction of the time that the picture library takes: inflated whole in one call, by a faster
/// inflater, and the row filters undone a pixel at a time rather than a byte. Safe to use from any
/// thread.
namespace engine::PngDecoder {

/// The pixels, as the picture library gives them. Nothing for a file of another kind, or with
/// any damage or oddity, which is left to the library to decode or to report.
std::optional<Image> decodeCommon(std::string_view bytes);

}  // namespace engine::PngDecoder
