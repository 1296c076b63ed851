#pragma once

#include <string_view>

/// One piece of music and any number of effects. Without an audio device all is silent, and the
/// music counts as playing from `playMusic` to `stopMusic`.
namespace engine::Audio {

/// For a host with a listener: until it calls this, no device is opened.
void enableDevice();

void playMusic(std::string_view file, bool loop);
void stopMusic();
void pauseMusic();
void resumeMusic();
bool isMusicPlaying();
/// 0 to 1; other values are clamped.
void setMusicVolume(float volume);
float musicVolume();

void playEffect(std::string_view file);
void stopEffects();

/// Stops everything and closes the device. The next sound opens it again.
void shutDown();

}  // namespace engine::Audio
