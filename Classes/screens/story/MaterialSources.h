#pragma once

#include <vector>

/// The places that drop a material: story checkpoints on a difficulty, and Dan levels.
namespace MaterialSources {

enum class Kind { Checkpoint, Dan };

struct Source {
  Kind kind = Kind::Checkpoint;
  /// The checkpoint's or the Dan level's id.
  int id = 0;
  /// 1 to 3 for a checkpoint; 1 for a Dan level.
  int difficulty = 1;

  bool operator==(const Source&) const = default;
};

/// Checkpoints first, in key order and by difficulty, then Dan levels in key order.
std::vector<Source> of(int itemId);

}  // namespace MaterialSources
