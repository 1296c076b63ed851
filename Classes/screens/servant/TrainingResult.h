#pragma once

#include <span>
#include <vector>

/// The skills that a training changed, entry by entry of the servant's skill list.
struct TrainingResult {
  /// Where the remembered entry was an open, empty place.
  std::vector<int> learnt;
  /// Where it held a skill or was closed.
  std::vector<int> raised;

  /// Compares as far as both lists go.
  static TrainingResult compare(std::span<const int> remembered, std::span<const int> now);
};
