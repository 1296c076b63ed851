// Feeds the same bytes, as each kind of content file, to the engine's readers: layouts, armatures,
// maps, property lists (sprite sheets, animations, particles), bitmap fonts and pictures.

#include <unistd.h>
#include <zlib.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/Content.h"
#include "engine/Director.h"
#include "engine/Files.h"
#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureStore.h"
#include "engine/draw/Font.h"
#include "engine/draw/FrameAnimation.h"
#include "engine/draw/Particles.h"
#include "engine/draw/PngDecoder.h"
#include "engine/draw/SpriteSheet.h"
#include "engine/draw/TextBlock.h"
#include "engine/layout/Layouts.h"
#include "engine/map/MapData.h"

namespace {

namespace fs = std::filesystem;

/// The readers' content root, gone when the run ends.
struct Folder {
  Folder() {
    fs::create_directories(path);
    engine::Files::setContentRoots({path.string()});
  }
  ~Folder() { fs::remove_all(path); }

  const fs::path path =
      fs::temp_directory_path() / ("sixfold-fuzz-content-" + std::to_string(getpid()));
};

const fs::path& folder() {
  static const Folder folder;
  return folder.path;
}

void write(const char* name, std::string_view bytes) {
  std::ofstream(folder() / name, std::ios::binary) << bytes;
}

uint32_t bigEndian(const std::string& bytes, size_t at) {
  uint32_t value = 0;
  for (size_t i = 0; i < 4; ++i) value = value << 8 | static_cast<uint8_t>(bytes[at + i]);
  return value;
}

/// The bytes with the checksum of every whole chunk made right, so that a changed picture reaches
/// the inflater and the row filters rather than stopping at the first checksum.
std::string withSoundChecksums(std::string bytes) {
  constexpr size_t kSignature = 8;
  for (size_t at = kSignature; at + 12 <= bytes.size();) {
    const uint32_t length = bigEndian(bytes, at);
    if (length > bytes.size() - at - 12) break;
    const auto sum = static_cast<uint32_t>(
        crc32(0, reinterpret_cast<const Bytef*>(bytes.data() + at + 4), length + 4));
    for (size_t i = 0; i < 4; ++i) {
      bytes[at + 8 + length + i] = static_cast<char>(sum >> (24 - 8 * i));
    }
    at += 12 + length;
  }
  return bytes;
}

void decodeAsPicture(std::string_view bytes) {
  const std::string mended = withSoundChecksums(std::string(bytes));
  if (const auto image = engine::PngDecoder::decodeCommon(mended)) {
    if (image->pixels().empty()) std::abort();
  }
}

void readAsEveryKind() {
  engine::Director& director = *engine::Director::instance();
  director.stage().addChild(engine::Layouts::loadScene("f.json"));
  engine::ArmatureStore::load("f.json");
  engine::Armature* armature = engine::Armature::create("f.json", "");
  armature->play(0);
  director.stage().addChild(armature);
  engine::MapData::load("f.tmx");
  const auto sheet = engine::SpriteSheet::load("f.plist");
  engine::FrameAnimation::load("f.plist", "", *sheet);
  director.stage().addChild(engine::Particles::create("f.plist"));
  const auto font = engine::Font::load({.font = "f.fnt"});
  font->advance(U'A');
  director.step(0.5f);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  for (const char* name : {"f.json", "f.tmx", "f.plist", "f.fnt"}) write(name, bytes);
  readAsEveryKind();
  decodeAsPicture(bytes);
  engine::Director::instance()->reset();
  engine::Content::purgeCaches();
  engine::Content::purgeCaches();
  engine::Content::clearReports();
  return 0;
}
