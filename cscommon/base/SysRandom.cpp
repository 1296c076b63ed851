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

void Batch::fill(std::span<int> values) {
  static_assert(twoSteps(0x1234'5678'9abc) == step(step(0x1234'5678'9abc)));
  uint64_t odd = step(m_state);
  uint64_t even = twoSteps(m_state);
  size_t next = 0;
  for (; next + 1 < values.size(); next += 2) {
    values[next] = valueOf(odd);
    values[next + 1] = valueOf(even);
    m_state = even;
    odd = twoSteps(odd);
    even = twoSteps(even);
  }
  if (next < values.size()) {
    values[next] = valueOf(odd);
    m_state = odd;
  }
}

void reset() {
  static int counter = 1;
  srand48(++counter * cscommon::host().now());
}

}  // namespace SysRandom
