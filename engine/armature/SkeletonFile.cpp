// Reads the armature format of docs/armatures.md.

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

#include "engine/Content.h"
#include "engine/Files.h"
#include "engine/Json.h"
#include "engine/armature/Skeleton.h"

namespace engine {
namespace {

constexpr std::pair<std::string_view, Easing> kEasings[] = {
    {"smooth", Easing::Smooth}, {"linear", Easing::Linear}, {"in", Easing::In},
    {"out", Easing::Out},       {"step", Easing::Step},
};

// Thrown by the readers below and caught in `readFile`, so one fault anywhere gives up the whole
// file.
struct Damage : std::runtime_error {
  using runtime_error::runtime_error;
};

/// One number stands for both.
Vec2 toVec2(const Json& pair, Vec2 fallback = {}) {
  // The number 2 gives (2, 2), and a missing value gives the fallback.
  return {pair[0].number(pair.number(fallback.x)), pair[1].number(pair.number(fallback.y))};
}

// Searches only the bones it is given. While bones are being read these are the earlier ones, so a
// parent's index is always below its child's, as `Skeleton::pose` needs. The first of two equal
// names wins.
size_t boneIndex(const std::vector<Bone>& bones, const std::string& name) {
  const auto found = std::ranges::find(bones, name, &Bone::name);
  if (found == bones.end()) throw Damage(fmt::format("there is no earlier bone \"{}\"", name));
  return found - bones.begin();
}

Rect readBox(const Json& box) {
  const Size size{box[2].number(), box[3].number()};
  // The armature's constructor divides by both sides to find its anchor.
  if (size.width < 1 || size.height < 1) throw Damage("the box has no size");
  return {toVec2(box), size};
}

Bone readBone(const Json& json, const std::vector<Bone>& earlier, std::string_view file) {
  Bone bone{.name = json["name"].text()};
  if (json["parent"]) bone.parent = boneIndex(earlier, json["parent"].text());
  if (json["image"]) bone.picture = Picture::load(Files::beside(file, json["image"].text()));
  // The picture has to be loaded by now, since its size stands in for one that the file leaves
  // out.
  const Vec2 size = toVec2(json["size"], bone.picture.size().at({1, 1}));
  bone.box.size = {size.x, size.y};
  // The pivot is a fraction of the size and lands on the bone's own origin: a size of 40 by 60
  // with the default pivot puts the box's origin at (-20, -30).
  bone.box.origin = -bone.box.size.at(toVec2(json["pivot"], {0.5f, 0.5f}));
  bone.position = toVec2(json["at"]);
  bone.scale = toVec2(json["scale"], bone.scale);
  bone.rotation = json["rotation"].number();
  bone.opacity = json["opacity"].number(bone.opacity);
  if (json["additive"].flag(false)) bone.blend = Blend::Additive;
  return bone;
}

// Names match exactly, and an unknown one is damage. A key without "ease" never fails here, as
// `readKey` passes "smooth" for it.
Easing toEasing(std::string_view name) {
  for (const auto& [known, easing] : kEasings) {
    if (name == known) return easing;
  }
  throw Damage(fmt::format("there is no easing \"{}\"", name));
}

void readKey(const Json& key, BoneTrack& track) {
  const float time = key["t"].number();
  const Easing easing = toEasing(key["ease"].text("smooth"));
  const auto add = [&](Curve& curve, const Json& given, float value) {
    // A key may set only some values. A curve that it does not mention gets no key, so that curve
    // runs on between its own neighbouring keys.
    if (!given) return;
    // `Curve::at` searches by halves and needs sorted keys. Equal times pass, which lets a value
    // jump: keys of 0 and 10 both at 1 s switch from 0 to 10 there.
    if (!curve.keys.empty() && curve.keys.back().time > time) throw Damage("keys are out of order");
    curve.keys.push_back({time, value, easing});
  };
  add(track.x, key["move"], toVec2(key["move"]).x);
  add(track.y, key["move"], toVec2(key["move"]).y);
  add(track.scaleX, key["scale"], toVec2(key["scale"]).x);
  add(track.scaleY, key["scale"], toVec2(key["scale"]).y);
  add(track.rotation, key["rotation"], key["rotation"].number());
  add(track.opacity, key["opacity"], key["opacity"].number());
}

Movement readMovement(const Json& json, const std::vector<Bone>& bones) {
  Movement movement{json["name"].text(), json["seconds"].number(), json["loop"].flag(false)};
  // Bones that the file gives no track still get an empty one, which leaves them at rest, because
  // `Skeleton::pose` looks tracks up by bone index.
  movement.tracks.resize(bones.size());
  for (const Json& track : json["tracks"].items()) {
    // Two entries for one bone fill the same curves, so the keys of the second must not be earlier
    // than those of the first.
    BoneTrack& curves = movement.tracks[boneIndex(bones, track["bone"].text())];
    for (const Json& key : track["keys"].items()) readKey(key, curves);
  }
  return movement;
}

Skeleton readSkeleton(const Json& json, std::string_view file) {
  Skeleton skeleton{json["name"].text(), readBox(json["box"])};
  // Bones come before movements because tracks refer to them by name.
  for (const Json& bone : json["bones"].items()) {
    skeleton.bones.push_back(readBone(bone, skeleton.bones, file));
  }
  for (const Json& movement : json["movements"].items()) {
    skeleton.movements.push_back(readMovement(movement, skeleton.bones));
  }
  // A screen that waits for the end of a movement would wait for ever.
  if (skeleton.movements.empty()) throw Damage("an armature has no movement");
  return skeleton;
}

}  // namespace

std::vector<Skeleton> Skeleton::readFile(std::string_view file) try {
  const auto json = Json::load(file);
  if (!json) return {};
  std::vector<Skeleton> skeletons;
  for (const Json& each : (*json)["armatures"].items()) {
    skeletons.push_back(readSkeleton(each, file));
  }
  // An empty list is how the store recognises a damaged file, so a file without armatures counts
  // as one.
  if (skeletons.empty()) throw Damage("there is no armature");
  return skeletons;
} catch (const Damage& damage) {
  Content::report(file, damage.what());
  return {};
}

}  // namespace engine
