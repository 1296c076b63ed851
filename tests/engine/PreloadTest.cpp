/*
 * Checks that a preload handle keeps its content in memory across cache purges, and that the
 * content goes once the last handle is dropped. The tests hold weak pointers to the textures and
 * the parsed layout, so they can see the release without delaying it.
 */
#include "engine/Preload.h"

#include "engine/armature/ArmatureStore.h"
#include "engine/draw/Texture.h"
#include "engine/layout/Layouts.h"
#include "tests/engine/draw/DrawingTest.h"

namespace engine {
namespace {

using PreloadTest = DrawingTest;

TEST_F(PreloadTest, WhatIsHeldStaysLoadedThroughPurgesAndGoesWithTheLastHolder) {
  write("pole.json", R"({"armatures": [{"name": "pole", "box": [0, 0, 10, 10],
      "bones": [{"name": "top", "image": "top.png"}],
      "movements": [{"name": "still", "seconds": 1, "tracks": []}]}]})");
  writeSquares("top.png", 10, {{kWhite}});
  writeSquares("sign.png", 10, {{kRed}});
  std::vector held{Preload::armatureFile("pole.json"), Preload::picture("sign.png")};
  auto again = Preload::armatureFile("pole.json");
  // The shared pointer from load is gone after this line, so from here on only the handles and the
  // caches can keep the texture alive.
  const std::weak_ptr sign = Texture::load("sign.png");
  const std::weak_ptr top = Texture::load("top.png");

  Content::purgeCaches();
  EXPECT_TRUE(ArmatureStore::isLoaded("pole.json"));
  EXPECT_FALSE(sign.expired());
  // This drops one of two handles on the armature file; again still holds the other, so the purge
  // must spare it.
  held.clear();
  Content::purgeCaches();
  EXPECT_TRUE(ArmatureStore::isLoaded("pole.json")) << "it is held twice";

  // Unloading by name takes the file out of the store, but the remaining handle goes on holding
  // its pictures until it is reset below.
  ArmatureStore::unload("pole.json");
  Content::purgeCaches();
  EXPECT_FALSE(top.expired()) << "the armature's pictures are held with it";
  again = nullptr;
  Content::purgeCaches();
  EXPECT_TRUE(sign.expired());
  EXPECT_TRUE(top.expired());
  EXPECT_THAT(Content::reports(), testing::IsEmpty());
}

TEST_F(PreloadTest, ALayoutIsHeldParsedWithItsPicturesWithoutItsNodes) {
  write("window.json", R"({"image": "frame.png", "children": [
      {"type": "button", "image": "up.png", "pressedImage": "down.png"}]})");
  for (const char* name : {"frame.png", "up.png", "down.png"}) writeSquares(name, 10, {{kWhite}});
  auto held = Preload::layout("window.json");
  const std::weak_ptr frame = Texture::load("frame.png");
  const std::weak_ptr pressed = Texture::load("down.png");
  const std::weak_ptr parsed = Layouts::hold("window.json");

  Content::purgeCaches();
  EXPECT_FALSE(frame.expired());
  EXPECT_FALSE(pressed.expired()) << "a child's picture of another kind";
  // Getting the same object back shows that the purge left the parsed layout in place.
  EXPECT_EQ(Layouts::hold("window.json"), parsed.lock()) << "the screen's load parses nothing";
  held = nullptr;
  Content::purgeCaches();
  EXPECT_TRUE(frame.expired());
  EXPECT_TRUE(parsed.expired());
  EXPECT_THAT(Content::reports(), testing::IsEmpty());
}

}  // namespace
}  // namespace engine
