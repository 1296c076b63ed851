// Feeds the same bytes, as each kind of content file, to the engine's readers: layouts, armatures,
// maps, property lists (sprite sheets, animations, particles) and bitmap fonts.

#include <unistd.h>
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
  engine::Director::instance()->reset();
  engine::Content::purgeCaches();
  engine::Content::purgeCaches();
  engine::Content::clearReports();
  return 0;
}
