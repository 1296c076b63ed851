#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/draw/PictureFiles.h"
#include "engine/draw/PngDecoder.h"

namespace {

// The game's own decoder takes nearly every picture of the sample world, each of which must read
// exactly as the picture library reads it.
TEST(Pictures, TheGamesOwnDecoderReadsEachPngAsThePictureLibraryDoes) {
  size_t decoded = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator("content")) {
    if (entry.path().extension() != ".png") continue;
    std::ifstream file(entry.path(), std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(file)), {});
    const auto own = engine::PngDecoder::decodeCommon(bytes);
    if (!own) continue;
    ++decoded;
    EXPECT_TRUE(own == engine::PictureFiles::decodePng(bytes)) << entry.path();
  }
  EXPECT_GT(decoded, 500);
}

}  // namespace
