#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/draw/Paint.h"
#include "engine/draw/Picture.h"

namespace engine {

/// How a value travels to a key frame from the one before.
enum class Easing { Smooth, Linear, In, Out, Step };

/// The key frames of one number, in order of time.
struct Curve {
  struct Key {
    float time = 0;
    float value = 0;
    Easing easing = Easing::Smooth;
  };

  /// `rest` when there are no keys; the nearest key's value before the first and after the last.
  float at(float time, float rest) const;

  std::vector<Key> keys;
};

/// What a movement does to one bone, on top of the bone's rest pose.
struct BoneTrack {
  Curve x, y, scaleX, scaleY, rotation, opacity;
};

struct Movement {
  std::string name;
  float seconds = 0;
  bool loops = false;
  /// One for each bone.
  std::vector<BoneTrack> tracks;
};

struct Bone {
  std::string name;
  /// An earlier bone.
  std::optional<size_t> parent;
  Picture picture;
  /// Where the picture is drawn, in the bone's coordinates.
  Rect box;
  Vec2 position;
  Vec2 scale{1, 1};
  float rotation = 0;
  /// 0 to 255. A track's opacity takes its place.
  float opacity = 255;
  Blend blend = Blend::Normal;
};

/// One armature as its file describes it.
struct Skeleton {
  struct PosedBone {
    Transform transform;
    /// 0 to 1.
    float opacity = 1;
  };

  /// Every armature of a file. Damage is reported and gives none.
  static std::vector<Skeleton> readFile(std::string_view file);

  const Movement* movement(std::string_view movementName) const;
  /// Every bone at that time of a movement, measured from the origin. Null is the rest pose.
  std::vector<PosedBone> pose(const Movement* playing, float time) const;

  std::string name;
  Rect box;
  std::vector<Bone> bones;
  std::vector<Movement> movements;
  bool isPlaceholder = false;
};

}  // namespace engine
