/*
 * Works out where the bones of an armature are at a given time. `pose` walks the bones in order,
 * takes each one's own transform and opacity from its curves, and combines them with its parent's
 * finished result. This needs every parent to come before its children, and a movement to have one
 * track for each bone.
 */
#include "engine/armature/Skeleton.h"

#include <algorithm>

namespace engine {
namespace {

float eased(Easing easing, float part) {
  switch (easing) {
    case Easing::Smooth: return part * part * (3 - 2 * part);
    case Easing::In: return part * part;
    case Easing::Out: return part * (2 - part);
    // The earlier key's value holds until the next key's time, when `Curve::at` moves on to that
    // key.
    case Easing::Step: return 0;
    case Easing::Linear: break;
  }
  return part;
}

Skeleton::PosedBone poseInParent(const Bone& bone, const BoneTrack& track, float time) {
  // Keys add to the rest position and rotation and multiply the rest scale, but an opacity key
  // replaces the rest opacity.
  const Vec2 position = bone.position + Vec2{track.x.at(time, 0), track.y.at(time, 0)};
  const Vec2 scale{bone.scale.x * track.scaleX.at(time, 1),
                   bone.scale.y * track.scaleY.at(time, 1)};
  return {Transform::placing(position, scale, bone.rotation + track.rotation.at(time, 0)),
          std::clamp(track.opacity.at(time, bone.opacity) / 255, 0.0f, 1.0f)};
}

}  // namespace

float Curve::at(float time, float rest) const {
  if (keys.empty()) return rest;
  // The first key later than `time`, so the key before it is at or before `time` and the division
  // below is never by zero. Of two keys at one time, the second counts from that time on.
  const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
  if (next == keys.begin()) return next->value;
  const Key& last = *std::prev(next);
  if (next == keys.end()) return last.value;
  const float part = (time - last.time) / (next->time - last.time);
  return std::lerp(last.value, next->value, eased(next->easing, part));
}

const Movement* Skeleton::movement(std::string_view movementName) const {
  const auto found = std::ranges::find(movements, movementName, &Movement::name);
  return found == movements.end() ? nullptr : &*found;
}

std::vector<Skeleton::PosedBone> Skeleton::pose(const Movement* playing, float time) const {
  static const BoneTrack kAtRest;
  std::vector<PosedBone> posed;
  posed.reserve(bones.size());
  for (const Bone& bone : bones) {
    // The number of bones posed so far is also the index of this one.
    const PosedBone own =
        poseInParent(bone, playing ? playing->tracks[posed.size()] : kAtRest, time);
    const PosedBone parent = bone.parent ? posed[*bone.parent] : PosedBone{};
    posed.push_back({parent.transform * own.transform, parent.opacity * own.opacity});
  }
  return posed;
}

}  // namespace engine
