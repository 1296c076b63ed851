#include "engine/Audio.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <map>
#include <optional>
#include <string>

#include "engine/Content.h"
#include "engine/Files.h"
#include "engine/Owned.h"

namespace engine::Audio {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kStereo = 2;
constexpr int kBufferSamples = 1024;
constexpr int kEffectChannels = 32;
constexpr int kAnyChannel = -1;
constexpr int kForever = -1;

/// The open device and the sounds that were loaded for it.
class Device {
 public:
  static std::unique_ptr<Device> open() {
    if (Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, kStereo, kBufferSamples) != 0) {
      spdlog::info("no sound: {}", Mix_GetError());
      return nullptr;
    }
    Mix_AllocateChannels(kEffectChannels);
    return std::make_unique<Device>();
  }

  ~Device() {
    m_music.reset();
    m_effects.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  bool playMusic(const std::string& path, bool loop) {
    // As a stream, so that the bytes tell the format and not the file's name.
    m_music.reset(Mix_LoadMUS_RW(SDL_RWFromFile(path.c_str(), "rb"), SDL_TRUE));
    return m_music && Mix_PlayMusic(m_music.get(), loop ? kForever : 1) == 0;
  }

  bool playEffect(const std::string& path) {
    const auto [entry, isNew] = m_effects.try_emplace(path);
    auto& effect = entry->second;
    if (isNew) effect.reset(Mix_LoadWAV(path.c_str()));
    if (effect) Mix_PlayChannel(kAnyChannel, effect.get(), 0);
    return effect != nullptr;
  }

 private:
  Owned<Mix_Music, Mix_FreeMusic> m_music;
  std::map<std::string, Owned<Mix_Chunk, Mix_FreeChunk>> m_effects;
};

struct State {
  std::unique_ptr<Device> device;
  bool mayOpenDevice = false;
  bool musicStarted = false;
  float musicVolume = 1;
};

State& state() {
  static State instance;
  return instance;
}

/// Null when all is silent. A device that does not open is not tried again.
Device* openDevice() {
  if (!state().device && state().mayOpenDevice) {
    state().device = Device::open();
    state().mayOpenDevice = state().device != nullptr;
    setMusicVolume(musicVolume());
  }
  return state().device.get();
}

std::optional<std::string> findSound(std::string_view file) {
  if (file.empty()) return std::nullopt;
  auto path = Files::resolve(file);
  if (!path) Content::report(file, "missing sound");
  return path;
}

}  // namespace

void enableDevice() { state().mayOpenDevice = true; }

void playMusic(std::string_view file, bool loop) {
  stopMusic();
  state().musicStarted = true;
  const auto path = findSound(file);
  Device* device = openDevice();
  if (path && device && !device->playMusic(*path, loop)) Content::report(file, "damaged sound");
}

void stopMusic() {
  state().musicStarted = false;
  if (state().device) Mix_HaltMusic();
}

void pauseMusic() {
  if (state().device) Mix_PauseMusic();
}

void resumeMusic() {
  if (state().device) Mix_ResumeMusic();
}

bool isMusicPlaying() { return state().musicStarted && (!state().device || Mix_PlayingMusic()); }

void setMusicVolume(float volume) {
  state().musicVolume = volume > 0 ? std::min(volume, 1.0f) : 0;
  if (state().device) Mix_VolumeMusic(static_cast<int>(musicVolume() * MIX_MAX_VOLUME));
}

float musicVolume() { return state().musicVolume; }

void playEffect(std::string_view file) {
  const auto path = findSound(file);
  Device* device = openDevice();
  if (path && device && !device->playEffect(*path)) Content::report(file, "damaged sound");
}

void stopEffects() {
  if (state().device) Mix_HaltChannel(kAnyChannel);
}

void shutDown() {
  stopMusic();
  state().device.reset();
}

}  // namespace engine::Audio
