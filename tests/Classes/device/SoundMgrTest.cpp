/*
 * Drives SoundMgr by hand, frame by frame, and reads the result from the engine's global audio
 * state. playBgMusic chooses a track, tryLoop moves the volume, and the on/off switch is carried
 * between managers by SaveData.
 */
#include "Classes/device/SoundMgr.h"

#include <gtest/gtest.h>

#include "engine/Audio.h"
#include "tests/Classes/device/TemporaryHome.h"

namespace {

namespace Audio = engine::Audio;

class Sound : public testing::Test {
 protected:
  // Audio outlives a test, so it is shut down here, before the temporary home is removed.
  ~Sound() override { Audio::shutDown(); }

  static void frames(SoundMgr& sound, int count) {
    while (count-- > 0) sound.tryLoop(1.0f / 60);
  }

  TemporaryHome home;
};

TEST_F(Sound, FadesOneTrackOutAndTheNextIn) {
  SoundMgr sound;
  sound.playBgMusic("first.mp3");
  EXPECT_TRUE(Audio::isMusicPlaying());
  EXPECT_EQ(Audio::musicVolume(), 0);
  frames(sound, 100);
  EXPECT_NEAR(Audio::musicVolume(), 0.51, 0.001);

  sound.playBgMusic("second.mp3");
  frames(sound, 10);
  // Ten frames take 0.51 down to 0.3, about 0.021 a frame. At that pace the first track is silent
  // after some 25 frames, so the 0.1 at frame 37 is the second one rising.
  EXPECT_NEAR(Audio::musicVolume(), 0.3, 0.001);
  frames(sound, 27);
  EXPECT_NEAR(Audio::musicVolume(), 0.1, 0.015);
  frames(sound, 100);
  EXPECT_NEAR(Audio::musicVolume(), 0.51, 0.001);
  EXPECT_TRUE(Audio::isMusicPlaying());
}

TEST_F(Sound, StaysOffAfterARestartAndIsAudibleOnceSwitchedOn) {
  SoundMgr().stopALL();
  // Reads the file again, so the switch must have been saved by stopALL.
  ASSERT_TRUE(SaveData::instance()->initialize());

  SoundMgr sound;
  sound.playBgMusic("first.mp3");
  frames(sound, 100);
  EXPECT_FALSE(Audio::isMusicPlaying());
  sound.playALL();
  EXPECT_TRUE(Audio::isMusicPlaying());
  // No frame has run since playALL: the volume is full at once, without a fade.
  EXPECT_NEAR(Audio::musicVolume(), 0.51, 0.001);
  EXPECT_TRUE(SoundMgr().getIsPlay());
}

}  // namespace
