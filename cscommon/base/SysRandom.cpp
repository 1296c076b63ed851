/*
 * Draws come from the C library's one 48-bit state, either by a library call for each or by
 * lifting the state out with `takeState`, stepping it here and storing it with `putState`. A
 * `Batch` stores it only when destroyed, which overwrites whatever was drawn elsewhere meanwhile.
 * An `Ahead` moves the library past its draws at once and keeps only the state before them.
 */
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
  // Widened to 64 bits because `high` - `low` can exceed an `int`.
  return static_cast<int>(low + randValue() % (int64_t{high} - low));
}

int clampedDraw(int count) { return clampedDraw(count, lrand48()); }

int clampedDraw(int count, long draw) {
  if (count <= 0) return 0;
  constexpr float kDrawRange = 0x1p31f;
  const float share = static_cast<float>(draw) / kDrawRange;
  // A draw of 2^31 - 1 rounds to 2^31 as a float, so a count of 10 would give 10 without the cap.
  return std::min(static_cast<int>(share * static_cast<float>(count)), count - 1);
}

bool checkRandRate(int rate) { return randValue() % 1000 < rate; }

int randRangePick(const std::vector<int>& weights) {
  if (std::ranges::any_of(weights, [](int weight) { return weight < 0; })) return -1;
  const int64_t total = std::accumulate(weights.begin(), weights.end(), int64_t{0});
  if (total == 0) return -1;

  // With weights 2, 0, 3 a draw of 2 passes the first two and lands on index 2; a weight of 0 is
  // always passed over.
  int64_t draw = randValue() % total;
  int index = 0;
  while (draw >= weights[index]) draw -= weights[index++];
  return index;
}

namespace {

// Leaves the generator in state 0, so a `putState` must follow before the next draw.
uint64_t takeState() {
  // Setting a state is the only way to read the one before.
  std::array<unsigned short, 3> probe{};
  const unsigned short* held = seed48(probe.data());
  return uint64_t{held[2]} << 32 | uint64_t{held[1]} << 16 | held[0];
}

void putState(uint64_t state) {
  std::array<unsigned short, 3> words = {static_cast<unsigned short>(state),
                                         static_cast<unsigned short>(state >> 16),
                                         static_cast<unsigned short>(state >> 32)};
  seed48(words.data());
}

}  // namespace

Batch::Batch() : m_state(takeState()) {}

Batch::~Batch() { putState(m_state); }

void Batch::fill(std::span<int> values) {
  for (size_t first = 0; first < values.size(); first += lcg::Jumps::kSteps) {
    const size_t count = std::min(lcg::Jumps::kSteps, values.size() - first);
    const uint64_t start = m_state;
    for (size_t n = 0; n < count; ++n) {
      const uint64_t state = lcg::kJumps.after(start, n + 1);
      values[first + n] = lcg::valueOf(state);
      m_state = state;
    }
  }
}

Ahead Ahead::take(size_t count) {
  Ahead draws;
  draws.m_start = takeState();
  // `after` reads entry `count` - 1 of its tables, so a count of 0 puts the old state back
  // instead.
  putState(count == 0 ? draws.m_start : lcg::kJumps.after(draws.m_start, count));
  return draws;
}

void reset() {
  static int counter = 1;
  srand48(++counter * cscommon::host().now());
}

}  // namespace SysRandom
