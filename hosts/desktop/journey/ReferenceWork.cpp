/*
 * Sorts the same shuffled numbers at each call as a yardstick of the core's speed, and rescales
 * frame times by what that work took around them.
 */
#include "hosts/desktop/journey/ReferenceWork.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace journey {
namespace {

constexpr size_t kNumbers = 4096;
/// On either side of a frame: about half a second of frames.
constexpr size_t kNeighbours = 15;

/// Where the reference work leaves a result, so that it is not left out.
volatile uint32_t s_sink = 0;

std::array<uint32_t, kNumbers> shuffledNumbers() {
  std::array<uint32_t, kNumbers> numbers{};
  uint32_t state = 2463534242u;
  for (uint32_t& number : numbers) {
    // A xorshift generator: its state must not start at zero, where it would stay.
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    number = state;
  }
  return numbers;
}

double median(std::vector<double> values) {
  const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
  std::ranges::nth_element(values, middle);
  return *middle;
}

}  // namespace

void doReferenceWork() {
  static const std::array<uint32_t, kNumbers> kShuffled = shuffledNumbers();
  // A fresh copy each time, as sorting numbers already in order would be different work.
  std::array<uint32_t, kNumbers> numbers = kShuffled;
  std::ranges::sort(numbers);
  s_sink = numbers[kNumbers / 2];
}

std::vector<double> framesAtReferenceSpeed(std::span<const double> frames,
                                           std::span<const double> references) {
  std::vector<double> scaled;
  const size_t count = std::min(frames.size(), references.size());
  for (size_t i = 0; i < count; ++i) {
    // Frame 3 looks at references 0 to 18, frame 20 at 5 to 35. The window holds the frame's own
    // reference, so the median never gets an empty list.
    const size_t first = i < kNeighbours ? 0 : i - kNeighbours;
    const size_t last = std::min(count, i + kNeighbours + 1);
    const double reference =
        median(std::vector<double>(references.begin() + first, references.begin() + last));
    // A frame of 8 ms among references of 0.4 ms reads as 4 ms.
    scaled.push_back(reference > 0 ? frames[i] * kReferenceMilliseconds / reference : frames[i]);
  }
  return scaled;
}

}  // namespace journey
