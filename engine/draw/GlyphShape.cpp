#include "engine/draw/GlyphShape.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <map>

namespace engine {
namespace {

/// The levels of grey times `weight`, cut to whole levels as the product itself would be. Kept,
/// since outlines come in few widths and so their edges in few weights.
using Levels = std::array<uint8_t, 256>;
const Levels& scaledLevels(double weight) {
  static std::map<double, Levels> known;
  const auto [entry, isNew] = known.try_emplace(weight);
  Levels& levels = entry->second;
  for (size_t level = 0; isNew && level < levels.size(); ++level) {
    levels[level] = static_cast<uint8_t>(static_cast<double>(level) * weight);
  }
  return levels;
}

/// Each byte of `to` the larger of itself and the byte of `from`. Sixteen at a time as long as
/// there are, since the compiler turns a count that it knows into vector instructions.
void keepLarger(uint8_t* __restrict to, const uint8_t* __restrict from, size_t count) {
  constexpr size_t kChunk = 16;
  size_t at = 0;
  for (; at + kChunk <= count; at += kChunk) {
    for (size_t i = 0; i < kChunk; ++i) to[at + i] = std::max(to[at + i], from[at + i]);
  }
  for (; at < count; ++at) to[at] = std::max(to[at], from[at]);
}

/// Each byte of `to` the larger of itself and the byte of `from` moved on by `shift` places.
void keepLargerShifted(std::vector<uint8_t>& to, const std::vector<uint8_t>& from,
                       ptrdiff_t shift) {
  const auto size = static_cast<ptrdiff_t>(to.size());
  const ptrdiff_t begin = std::max<ptrdiff_t>(0, shift);
  const ptrdiff_t end = std::min(size, size + shift);
  if (begin < end) {
    keepLarger(to.data() + begin, from.data() + begin - shift, static_cast<size_t>(end - begin));
  }
}

}  // namespace

GlyphShape grown(const GlyphShape& shape, float radius) {
  const int reach = static_cast<int>(std::ceil(radius));
  const int margin = reach + 1;
  const int width = shape.width + 2 * margin, height = shape.height + 2 * margin;
  const auto size = static_cast<size_t>(width * height);
  GlyphShape placed{width, height, std::vector<uint8_t>(size), shape.left - margin,
                    shape.top + margin};
  for (int y = 0; y < shape.height; ++y) {
    std::copy_n(&shape.alpha[static_cast<size_t>(y * shape.width)], shape.width,
                &placed.at(margin, y + margin));
  }
  if (reach == 0) return placed;

  // Within the border a shift of the letter is a shift of all its bytes at once: what a shift
  // takes in across the end of a row is the border's clear bytes.
  std::map<double, std::vector<ptrdiff_t>> shiftsByWeight;
  for (int dy = -reach; dy <= reach; ++dy) {
    for (int dx = -reach; dx <= reach; ++dx) {
      const double weight = std::clamp(radius + 1 - std::hypot(dx, dy), 0.0, 1.0);
      if (weight > 0) shiftsByWeight[weight].push_back(ptrdiff_t{dy} * width + dx);
    }
  }
  GlyphShape result{width, height, std::vector<uint8_t>(size), placed.left, placed.top};
  std::vector<uint8_t> merged(size);
  for (const auto& [weight, shifts] : shiftsByWeight) {
    if (weight == 1) {
      for (const ptrdiff_t shift : shifts) keepLargerShifted(result.alpha, placed.alpha, shift);
      continue;
    }
    // A weighed level grows with the level, so the shifts of one weight are merged first and
    // weighed once.
    std::ranges::fill(merged, 0);
    for (const ptrdiff_t shift : shifts) keepLargerShifted(merged, placed.alpha, shift);
    const Levels& levels = scaledLevels(weight);
    for (size_t i = 0; i < size; ++i) {
      result.alpha[i] = std::max(result.alpha[i], levels[merged[i]]);
    }
  }
  return result;
}

}  // namespace engine
