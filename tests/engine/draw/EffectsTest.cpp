/*
 * Steps the stage's clock by set amounts and checks what animations, particles and music have come
 * to by then. Times add up over the steps of a test, so changing one step shifts the later
 * expectations.
 */
#include "engine/Actions.h"
#include "engine/Audio.h"
#include "engine/draw/FrameAnimation.h"
#include "engine/draw/Particles.h"
#include "engine/draw/Sprite.h"
#include "engine/draw/SpriteSheet.h"
#include "tests/engine/draw/DrawingTest.h"

namespace engine {
namespace {

using EffectsTest = DrawingTest;

TEST_F(EffectsTest, AnAnimationPlaysTheFramesOfItsSheetThroughAPurge) {
  writeSquares("fx.png", 10, {{kRed, kGreen}});
  write("fx.plist", R"(<plist><dict><key>frames</key><dict>
      <key>z</key><dict><key>rect</key><string>0 0 10 10</string></dict>
      <key>a</key><dict><key>rect</key><string>10 0 10 5</string></dict></dict></dict></plist>)");
  write("fx.animate.plist", R"(<plist><dict><key>animations</key><dict><key>back</key><dict>
      <key>delay</key><real>1</real>
      <key>frames</key><array><string>a</string><string>z</string></array>
      </dict></dict></dict></plist>)");
  // File order, not alphabetical order.
  EXPECT_THAT(SpriteSheet::load("fx.plist")->frameNames(), testing::ElementsAre("z", "a"));

  auto* sprite = show(Sprite::create());
  sprite->runAction(act::animate(
      FrameAnimation::load("fx.animate.plist", "back", *SpriteSheet::load("fx.plist"))));
  // The animation has not been drawn yet, so it must itself hold on to what it needs of the sheet.
  Content::purgeCaches();
  step(0.9f);
  render();
  EXPECT_EQ(count(kGreen), 10 * 5);
  // Now at 2.1 s, past both frames of 1 s: the action is over and its last frame stays.
  step(1.2f);
  render();
  EXPECT_EQ(count(kRed), 10 * 10);
  EXPECT_FALSE(sprite->hasActions());
}

TEST_F(EffectsTest, ParticlesFlyRunOutAndRestart) {
  writeSquares("spark.png", 4, {{kWhite}});
  write("sparks.plist", R"(<plist><dict>
      <key>texture</key><string>spark.png</string>
      <key>burst</key><integer>3</integer> <key>rate</key><real>2</real>
      <key>duration</key><real>1</real> <key>life</key><real>2</real>
      <key>speed</key><real>100</real> <key>angle</key><real>0</real>
      <key>gravity</key><string>0 -100</string>
      <key>startColor</key><string>255 0 0</string> <key>endColor</key><string>0 0 255</string>
      </dict></plist>)");
  auto* sparks = show(Particles::create("sparks.plist"), {100, 100});
  step(0.25f);
  EXPECT_EQ(sparks->particleCount(), 3u);
  step(1);
  EXPECT_EQ(sparks->particleCount(), 5u);
  render();
  // Where a particle of age 1 s is: x = 100 + 100 * 1, y = 100 - 100 / 2, its colour halfway
  // through a life of 2 s.
  EXPECT_THAT(pixel(200, 50), IsAbout(Color{127, 0, 127}));

  step(2);
  EXPECT_EQ(sparks->particleCount(), 0u);
  sparks->restart();
  step(0.25f);
  sparks->stop();
  // At a rate of 2 a second a fourth would come after 0.5 s; stopping prevents it but keeps the
  // three in flight.
  step(0.5f);
  EXPECT_EQ(sparks->particleCount(), 3u);
}

TEST_F(EffectsTest, MusicCountsAsPlayingUntilItIsStopped) {
  // An empty file holds no sound, so the answer follows the calls.
  write("tune.mp3", "");
  Audio::playMusic("tune.mp3", true);
  EXPECT_TRUE(Audio::isMusicPlaying());
  Audio::stopMusic();
  EXPECT_FALSE(Audio::isMusicPlaying());
}

}  // namespace
}  // namespace engine
