/*
 * Plays one music track and overlapping effects through SDL's mixer, whose functions are looked up
 * at run time. The play calls resolve the file and open the device on demand, once `enableDevice`
 * has permitted it; the other calls act only on a device that is already open. A single `State`
 * holds the device, the permission, the volume and whether music was asked for, so volume and
 * music answers work in silence too. The device owns its loaded sounds, and they go when it
 * closes.
 */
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
#include "engine/SharedLibrary.h"

namespace engine::Audio {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kStereo = 2;
constexpr int kBufferSamples = 1024;
constexpr int kEffectChannels = 32;
constexpr int kAnyChannel = -1;
constexpr int kForever = -1;
constexpr int kNoTimeLimit = -1;

/// The functions of SDL's mixer. It is opened with the device, so that the game's first screen
/// does not wait for it and the decoders that it brings, and a host without sound never opens it.
struct Mixer {
  decltype(&Mix_OpenAudio) openAudio;
  decltype(&Mix_AllocateChannels) allocateChannels;
  decltype(&Mix_CloseAudio) closeAudio;
  decltype(&Mix_Quit) quit;
  decltype(&Mix_LoadMUS_RW) loadMusic;
  decltype(&Mix_FreeMusic) freeMusic;
  decltype(&Mix_PlayMusic) playMusic;
  decltype(&Mix_HaltMusic) haltMusic;
  decltype(&Mix_PauseMusic) pauseMusic;
  decltype(&Mix_ResumeMusic) resumeMusic;
  decltype(&Mix_PlayingMusic) playingMusic;
  decltype(&Mix_VolumeMusic) volumeMusic;
  decltype(&Mix_LoadWAV_RW) loadEffect;
  decltype(&Mix_FreeChunk) freeEffect;
  decltype(&Mix_PlayChannelTimed) playEffect;
  decltype(&Mix_HaltChannel) haltEffects;

  /// Null when the library or one of its functions is missing.
  static const Mixer* functions() {
    // The lookup runs once, and a failure is kept like a success: later calls get null without
    // another try.
    static const std::optional<Mixer> found = [] {
      // Static, so that the library object outlives this lambda, whose function pointers are used
      // long after it returns.
      static const SharedLibrary library("libSDL2_mixer-2.0.so.0");
      const Mixer mixer{
          .openAudio = library.find<decltype(Mix_OpenAudio)>("Mix_OpenAudio"),
          .allocateChannels = library.find<decltype(Mix_AllocateChannels)>("Mix_AllocateChannels"),
          .closeAudio = library.find<decltype(Mix_CloseAudio)>("Mix_CloseAudio"),
          .quit = library.find<decltype(Mix_Quit)>("Mix_Quit"),
          .loadMusic = library.find<decltype(Mix_LoadMUS_RW)>("Mix_LoadMUS_RW"),
          .freeMusic = library.find<decltype(Mix_FreeMusic)>("Mix_FreeMusic"),
          .playMusic = library.find<decltype(Mix_PlayMusic)>("Mix_PlayMusic"),
          .haltMusic = library.find<decltype(Mix_HaltMusic)>("Mix_HaltMusic"),
          .pauseMusic = library.find<decltype(Mix_PauseMusic)>("Mix_PauseMusic"),
          .resumeMusic = library.find<decltype(Mix_ResumeMusic)>("Mix_ResumeMusic"),
          .playingMusic = library.find<decltype(Mix_PlayingMusic)>("Mix_PlayingMusic"),
          .volumeMusic = library.find<decltype(Mix_VolumeMusic)>("Mix_VolumeMusic"),
          .loadEffect = library.find<decltype(Mix_LoadWAV_RW)>("Mix_LoadWAV_RW"),
          .freeEffect = library.find<decltype(Mix_FreeChunk)>("Mix_FreeChunk"),
          .playEffect = library.find<decltype(Mix_PlayChannelTimed)>("Mix_PlayChannelTimed"),
          .haltEffects = library.find<decltype(Mix_HaltChannel)>("Mix_HaltChannel"),
      };
      // One missing function rejects the whole table, so callers test only the table and never a
      // single pointer.
      const bool isWhole = mixer.openAudio && mixer.allocateChannels && mixer.closeAudio &&
                           mixer.quit && mixer.loadMusic && mixer.freeMusic && mixer.playMusic &&
                           mixer.haltMusic && mixer.pauseMusic && mixer.resumeMusic &&
                           mixer.playingMusic && mixer.volumeMusic && mixer.loadEffect &&
                           mixer.freeEffect && mixer.playEffect && mixer.haltEffects;
      return isWhole ? std::optional(mixer) : std::nullopt;
    }();
    return found ? &*found : nullptr;
  }
};

/// The open device and the sounds that were loaded for it.
class Device {
 public:
  static std::unique_ptr<Device> open() {
    const Mixer* mixer = Mixer::functions();
    if (!mixer) return nullptr;
    if (mixer->openAudio(kSampleRate, MIX_DEFAULT_FORMAT, kStereo, kBufferSamples) != 0) {
      spdlog::info("no sound: {}", SDL_GetError());
      return nullptr;
    }
    mixer->allocateChannels(kEffectChannels);
    return std::make_unique<Device>(*mixer);
  }

  explicit Device(const Mixer& mixer) : mixer(mixer) {}
  Device(const Device&) = delete;
  ~Device() {
    // The deleters call the mixer, so music and effects are freed before it closes. Closing it
    // leaves SDL's audio subsystem running, which is therefore ended last.
    m_music.reset();
    m_effects.clear();
    mixer.closeAudio();
    mixer.quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  bool playMusic(const std::string& path, bool loop) {
    // As a stream, so that the bytes tell the format and not the file's name.
    m_music.reset(mixer.loadMusic(SDL_RWFromFile(path.c_str(), "rb"), SDL_TRUE));
    // For music, the count is of plays: 1 is once, -1 endless. False covers both a failed load and
    // a refused start.
    return m_music && mixer.playMusic(m_music.get(), loop ? kForever : 1) == 0;
  }

  bool playEffect(const std::string& path) {
    // A new path first gets a null entry, which the load then fills. If the load fails, the null
    // stays: later calls return false without reading the file again, until the device is closed.
    const auto [entry, isNew] = m_effects.try_emplace(path, nullptr, FreeEffect{mixer});
    auto& effect = entry->second;
    if (isNew) effect.reset(mixer.loadEffect(SDL_RWFromFile(path.c_str(), "rb"), SDL_TRUE));
    // Here the count is of repeats, so 0 plays once. The result is ignored: with all 32 channels
    // busy the effect is dropped, which says nothing against the file.
    if (effect) mixer.playEffect(kAnyChannel, effect.get(), 0, kNoTimeLimit);
    return effect != nullptr;
  }

  // Refers to the static table in `Mixer::functions`. It must be declared before `m_music`, whose
  // initialiser passes it to the deleter.
  const Mixer& mixer;

 private:
  struct FreeMusic {
    const Mixer& mixer;
    void operator()(Mix_Music* music) const { mixer.freeMusic(music); }
  };
  struct FreeEffect {
    const Mixer& mixer;
    void operator()(Mix_Chunk* effect) const { mixer.freeEffect(effect); }
  };

  std::unique_ptr<Mix_Music, FreeMusic> m_music{nullptr, FreeMusic{mixer}};
  std::map<std::string, std::unique_ptr<Mix_Chunk, FreeEffect>> m_effects;
};

struct State {
  std::unique_ptr<Device> device;
  // Set by `enableDevice` and cleared by a failed opening, so that only another `enableDevice`
  // leads to another try.
  bool mayOpenDevice = false;
  // Tells that music was asked for, not that it is heard: it is set even when the file is missing.
  bool musicStarted = false;
  // Outlives the device, so that one opened later starts at the volume chosen before.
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
    // A mixer just opened knows nothing of the stored volume. After a failed opening this changes
    // nothing.
    setMusicVolume(musicVolume());
  }
  return state().device.get();
}

// An empty name means no sound and is not reported, unlike a name that resolves to no file.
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
  // Must follow `stopMusic`, which clears the flag.
  state().musicStarted = true;
  // Looked up whether or not a device opens, so that a missing file is reported on a silent host
  // too.
  const auto path = findSound(file);
  Device* device = openDevice();
  if (path && device && !device->playMusic(*path, loop)) Content::report(file, "damaged sound");
}

void stopMusic() {
  // The halted track stays loaded until the next one replaces it or the device closes.
  state().musicStarted = false;
  if (state().device) state().device->mixer.haltMusic();
}

void pauseMusic() {
  if (state().device) state().device->mixer.pauseMusic();
}

void resumeMusic() {
  if (state().device) state().device->mixer.resumeMusic();
}

bool isMusicPlaying() {
  // The mixer counts paused music as playing. With a device, a track that has run out gives false;
  // without one, only `stopMusic` ends it.
  return state().musicStarted && (!state().device || state().device->mixer.playingMusic());
}

void setMusicVolume(float volume) {
  // The comparison also turns NaN into 0. For example, 1.7 is stored as 1 and reaches the mixer as
  // 128, while 0.3 gives 38.4, cut to 38.
  state().musicVolume = volume > 0 ? std::min(volume, 1.0f) : 0;
  if (state().device) {
    state().device->mixer.volumeMusic(static_cast<int>(musicVolume() * MIX_MAX_VOLUME));
  }
}

float musicVolume() { return state().musicVolume; }

void playEffect(std::string_view file) {
  const auto path = findSound(file);
  Device* device = openDevice();
  if (path && device && !device->playEffect(*path)) Content::report(file, "damaged sound");
}

void stopEffects() {
  // Halts every effect channel; music has its own and plays on.
  if (state().device) state().device->mixer.haltEffects(kAnyChannel);
}

void shutDown() {
  // Clears the music flag as well, or music would still count as playing once the device is gone.
  // The permission stays, which lets the next sound reopen it.
  stopMusic();
  state().device.reset();
}

}  // namespace engine::Audio
