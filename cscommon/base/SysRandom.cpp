#include "cscommon/base/SysRandom.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <numeric>

#include "cscommon/base/Host.h"

namespace SysRandom {

int randValue() { return static_cast<int>(lrand48()); }

int randValue(int low, int high) {
  if (low == high) return low;
  return static_cast<int>(low + randValue() % (int64_t{high} - low));
}

int clampedDraw(int count) { return clampedDraw(count, lrand48()); }

int clampedDraw(int count, long draw) {
  if (count <= 0) return 0;
  constexpr float kDrawRange = 0x1p31f;
  const float share = static_cast<float>(draw) / kDrawRange;
  return std::min(static_cast<int>(share * static_cast<float>(count)), count - 1);
}

bool checkRandRate(int rate) { return randValue() % 1000 < rate; }

int randRangePick(const std::vector<int>& weights) {
  if (std::ranges::any_of(weights, [](int weight) { return weight < 0; })) return -1;
  const int64_t total = std::accumulate(weights.begin(), weights.end(), int64_t{0});
  if (total == 0) return -1;

  int64_t draw = randValue() % total;
  int index = 0;
  while (draw >= weights[index]) draw -= weights[index++];
  return index;
}

Batch::Batch() {
  // Setting a state is the only way to read the one before.
  std::array<unsigned short, 3> probe{};
  const unsigned short* held = seed48(probe.data());
  m_state = uint64_t{held[2]} << 32 | uint64_t{held[1]} << 16 | held[0];
}

Batch::~Batch() {
  std::array<unsigned short, 3> words = {static_cast<unsigned short>(m_state),
                                         static_cast<unsigned short>(m_state >> 16),
                                         static_cast<unsigned short>(m_state >> 32)};
  seed48(words.data());
}

namespace {

/// `kSteps` steps of the generator in one: the state after n + 1 steps is
/// `(state * multiplier[n] + increment[n])` to 48 bits.
struct Jumps {
  static constexpr size_t kSteps = 32;
  std::array<uint64_t, kSteps> multiplier;
  std::array<uint64_t, kSteps> increment;
};

}  // namespace

void Batch::fill(std::span<int> values) {
  static constexpr Jumps kJumps = [] {
    Jumps jumps{};
    uint64_t multiplier = 1;
    uint64_t increment = 0;
    for (size_t n = 0; n < Jumps::kSteps; ++n) {
      // One more step of x -> a x + c.
      multiplier = (multiplier * kMultiplier) & kStateMask;
      increment = (increment * kMultiplier + kIncrement) & kStateMask;
      jumps.multiplier[n] = multiplier;
      jumps.increment[n] = increment;
    }
    return jumps;
  }();
  static_assert(((kJumps.multiplier[1] * 7 + kJumps.increment[1]) & kStateMask) == step(step(7)));

  for (size_t first = 0; first < values.size(); first += Jumps::kSteps) {
    const size_t count = std::min(Jumps::kSteps, values.size() - first);
    const uint64_t start = m_state;
    for (size_t n = 0; n < count; ++n) {
      const uint64_t state = (start * kJumps.multiplier[n] + kJumps.increment[n]) & kStateMask;
      values[first + n] = valueOf(state);
      m_state = state;
    }
  }
}

void reset() {
  static int counter = 1;
  srand48(++counter * cscommon::host().now());
}

}  // namespace SysRandom
