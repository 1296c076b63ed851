/*
 * Plays effects and cross-fades music by stepping a volume in loopTrigger. While an old track is
 * playing, playBgMusic only notes the new one and starts a fade-out; once the volume has fallen
 * below 0, loopTrigger stops the music and fades in the track noted last.
 */
#include "Classes/device/SoundMgr.h"

#include "Classes/device/SaveData.h"
#include "engine/Audio.h"

namespace Audio = engine::Audio;

namespace {

constexpr float kFullVolume = 0.5f;
// From 0 to 0.5 in steps of 0.01 takes about 50 calls of loopTrigger; the fade-out, twice as fast,
// takes about 25.
constexpr float kFadeInStep = 0.01f;
constexpr float kFadeOutStep = -0.02f;

}  // namespace

SoundMgr* SoundMgr::instance() {
  static SoundMgr manager;
  return &manager;
}

// Anything but false counts as on, so a device without a saved switch starts with sound.
SoundMgr::SoundMgr() : m_soundOn(SaveData::instance()->getValue(SaveKey::kSoundOn) != "false") {}

void SoundMgr::playBgMusic(std::string_view file) {
  m_track = file;
  if (Audio::isMusicPlaying()) {
    m_volume = kFullVolume;
    m_stepPerFrame = kFadeOutStep;
  } else {
    fadeInTrack();
  }
}

void SoundMgr::playEffect(std::string_view file) {
  if (m_soundOn) Audio::playEffect(file);
}

void SoundMgr::SetBackgroundMusicVolume(float volume) {
  if (m_soundOn) Audio::setMusicVolume(volume);
}

void SoundMgr::playALL() {
  m_soundOn = true;
  // Fades went on unheard while the sound was off; without this the track would play at volume 0.
  SetBackgroundMusicVolume(m_volume);
  if (!m_track.empty()) Audio::playMusic(m_track, false);
  SaveData::instance()->saveSwitch(SaveKey::kSoundOn, true);
}

void SoundMgr::stopALL() {
  m_soundOn = false;
  Audio::stopEffects();
  Audio::stopMusic();
  SaveData::instance()->saveSwitch(SaveKey::kSoundOn, false);
}

void SoundMgr::ReleaseEffect() { Audio::shutDown(); }

int SoundMgr::loopTrigger(float) {
  // A finished fade-in rests here, just above full volume, until playBgMusic starts the next fade.
  if (m_volume > kFullVolume) return 0;
  if (m_volume < 0) {
    Audio::stopMusic();
    fadeInTrack();
    return 0;
  }
  m_volume += m_stepPerFrame;
  SetBackgroundMusicVolume(m_volume);
  return 1;
}

void SoundMgr::fadeInTrack() {
  m_volume = 0;
  m_stepPerFrame = kFadeInStep;
  Audio::setMusicVolume(0);
  if (m_soundOn) Audio::playMusic(m_track, true);
}
