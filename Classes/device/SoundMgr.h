#pragma once

#include <string>
#include <string_view>

#include "Classes/framework/ComLooper.h"

/// Music that cross-fades from track to track, sound effects, and the player's switch for both.
class SoundMgr : public ComLooper {
 public:
  static SoundMgr* instance();
  /// Takes the switch from the save file.
  SoundMgr();

  /// Fades out what is playing, then fades this track in, looped.
  void playBgMusic(std::string_view file);
  void playEffect(std::string_view file);
  void SetBackgroundMusicVolume(float volume);

  /// Switches the sound on, plays the current track once and saves the switch.
  void playALL();
  /// Switches the sound off and saves the switch.
  void stopALL();
  bool getIsPlay() const { return m_soundOn; }

  /// Shuts the audio engine down.
  void ReleaseEffect();

 private:
  int loopTrigger(float elapsed) override;
  void fadeInTrack();

  bool m_soundOn;
  std::string m_track;
  float m_volume = 0;
  float m_stepPerFrame = 0;
};
