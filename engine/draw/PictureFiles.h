#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/draw/Image.h"

/// Every kind of PNG and baseline or progressive JPEG, through the reference libraries, for the
/// pictures that `PngDecoder` does not take. Safe to use from any thread.
namespace engine::PictureFiles {

/// Any PNG to 8-bit RGBA: palettes, grey, transparent colours and interlacing expanded, 16-bit
/// channels cut to their high byte, no gamma applied. Nothing for a damaged file.
std::optional<Image> decodePng(std::string_view bytes);
/// Grey, colour or CMYK, opaque. Nothing for a damaged file.
std::optional<Image> decodeJpeg(std::string_view bytes);
/// As 8-bit RGBA. False when it cannot be written.
bool savePng(const Image& image, const std::string& path);

}  // namespace engine::PictureFiles
