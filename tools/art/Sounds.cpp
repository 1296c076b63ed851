// A sound is a few voices, each a list of notes, mixed into 16-bit mono WAV data.

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <random>

#include "tools/art/Kinds.h"

namespace art {
namespace {

constexpr int kSampleRate = 22050;
constexpr double kLongestSeconds = 120;

struct Instrument {
  std::string_view name;
  /// The strength of the first harmonics.
  std::array<double, 4> harmonics;
  /// Seconds to swell, the rate of fading while held, and seconds to die away after.
  double attack, fading, release;
  /// How far above its note it starts before it falls there, and how much of it is noise.
  double dive = 0, noise = 0;
};

constexpr Instrument kInstruments[] = {
    {"bell", {1, 0.25, 0, 0.12}, 0.004, 4, 0.4},
    {"harp", {1, 0.45, 0.2, 0.08}, 0.006, 3.5, 0.3},
    {"flute", {1, 0.18, 0.06, 0}, 0.05, 0.5, 0.12},
    {"horn", {0.7, 0.5, 0.3, 0.15}, 0.035, 0.8, 0.1},
    {"pad", {0.6, 0.2, 0.08, 0.03}, 0.35, 0.1, 0.5},
    {"bass", {1, 0.4, 0.12, 0}, 0.012, 1.8, 0.08},
    {"drum", {1.4, 0.1, 0, 0}, 0.002, 16, 0.06, 2, 0.15},
    {"wind", {0, 0, 0, 0}, 0.07, 7, 0.1, 1, 1.5},
};

const Instrument& instrumentNamed(std::string_view name) {
  const auto* found = std::ranges::find(kInstruments, name, &Instrument::name);
  if (found == std::end(kInstruments))
    throw Mistake(fmt::format("unknown instrument \"{}\"", name));
  return *found;
}

/// "A4" is 440 Hz; "F#3" and "Bb5" are sharp and flat.
double frequencyOf(std::string_view note) {
  constexpr std::string_view kSemitones = "C.D.EF.G.A.B";
  const size_t letter = note.size() < 2 ? std::string_view::npos : kSemitones.find(note.front());
  if (letter == std::string_view::npos) throw Mistake(fmt::format("\"{}\" is not a note", note));
  const int shift = note[1] == '#' ? 1 : note[1] == 'b' ? -1 : 0;
  const double octave = toNumber(note.substr(shift == 0 ? 1 : 2));
  return 440 * std::exp2(std::min(octave, 9.0) - 4 + (static_cast<int>(letter) + shift - 9) / 12.0);
}

size_t toSamples(double seconds) {
  if (!(seconds >= 0 && seconds <= kLongestSeconds)) {
    throw Mistake(fmt::format("a sound lasts from 0 to {} seconds", kLongestSeconds));
  }
  return static_cast<size_t>(seconds * kSampleRate);
}

class Mix {
 public:
  /// Plays the voice from the start.
  void addVoice(const Clause& voice, double beatSeconds) {
    voice.allowOnly("volume beat repeat");
    const Instrument& instrument = instrumentNamed(voice.words.front());
    const double volume = voice.number("volume", 100) / 100;
    double time = 0;
    for (int left = voice.count("repeat", 1, 1, 256); left > 0; --left) {
      for (const std::string& word : std::span(voice.words).subspan(1)) {
        const auto parts = split(word, ':');
        const double beats = parts.size() > 1 ? toNumber(parts[1]) : 1;
        const double seconds = beats * voice.number("beat", 1) * beatSeconds;
        for (const std::string& note : split(parts.front(), '+')) {
          if (note != "-") addNote(instrument, frequencyOf(note), time, seconds, volume);
        }
        time += seconds;
      }
    }
    m_length = std::max(m_length, toSamples(time));
  }

  /// Lays what rings on after the last beat over the start, so that the loop has no seam.
  void closeLoop() {
    if (m_length == 0) throw Mistake("the loop has no notes");
    for (size_t i = m_length; i < m_samples.size(); ++i) m_samples[i % m_length] += m_samples[i];
    m_samples.resize(m_length);
  }

  std::string toWav(double volume) const {
    constexpr double kHeadroom = 0.22;
    std::string bytes;
    const auto put = [&](long value, int size) {
      for (int i = 0; i < size; ++i) bytes += static_cast<char>(value >> 8 * i);
    };
    const long dataSize = 2 * std::ssize(m_samples);
    bytes += "RIFF";
    put(36 + dataSize, 4);
    bytes += "WAVEfmt ";
    // The chunk's size; PCM; one channel; samples and bytes a second; bytes and bits a sample.
    for (const auto& [value, size] : {std::pair(16, 4),
                                      {1, 2},
                                      {1, 2},
                                      {kSampleRate, 4},
                                      {2 * kSampleRate, 4},
                                      {2, 2},
                                      {16, 2}}) {
      put(value, size);
    }
    bytes += "data";
    put(dataSize, 4);
    for (const double sample : m_samples) {
      put(std::lround(std::tanh(sample * volume * kHeadroom) * 32767), 2);
    }
    return bytes;
  }

 private:
  void addNote(const Instrument& instrument, double frequency, double start, double held,
               double volume) {
    constexpr double kDiveRate = 30;
    const size_t first = toSamples(start), count = toSamples(held + instrument.release);
    m_samples.resize(std::max(m_samples.size(), first + count));
    double phase = 0, noise = 0;
    for (size_t i = 0; i < count; ++i) {
      const double time = static_cast<double>(i) / kSampleRate;
      const double pitch = frequency * (1 + instrument.dive * std::exp(-kDiveRate * time));
      const double step = 2 * std::numbers::pi * pitch / kSampleRate;
      phase += step;
      // White noise, dulled above the note's pitch.
      const double white = 2.0 * static_cast<double>(m_dice()) / std::minstd_rand::max() - 1;
      noise = std::lerp(noise, white, std::min(step, 1.0));
      double wave = instrument.noise * noise;
      for (int n = 0; n < std::ssize(instrument.harmonics); ++n) {
        wave += instrument.harmonics[n] * std::sin((n + 1) * phase);
      }
      const double envelope = std::min(time / instrument.attack, 1.0) *
                              std::exp(-instrument.fading * time) *
                              std::min(1 - (time - held) / instrument.release, 1.0);
      m_samples[first + i] += volume * envelope * wave;
    }
  }

  std::vector<double> m_samples;
  size_t m_length = 0;
  std::minstd_rand m_dice;
};

}  // namespace

Job soundJob(const Entry& entry) {
  entry.head.allowOnly("tempo volume");
  return {.outputs = {pathOf(entry)}, .make = [entry] {
            Mix mix;
            const double beatSeconds = 60.0 / entry.head.count("tempo", 120, 20, 6000);
            for (const Clause& voice : entry.body) mix.addVoice(voice, beatSeconds);
            if (entry.head.hasWord("loop")) mix.closeLoop();
            return std::vector{mix.toWav(entry.head.number("volume", 100) / 100)};
          }};
}

}  // namespace art
