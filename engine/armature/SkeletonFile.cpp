// Reads the armature format of docs/armatures.md.

#include <fmt/core.h>
#include <rapidjson/document.h>
#include <rapidjson/error/en.h>

#include <algorithm>
#include <stdexcept>

#include "engine/Content.h"
#include "engine/Files.h"
#include "engine/armature/Skeleton.h"

namespace engine {
namespace {

using Json = rapidjson::Value;

/// Keeps every sum and product of a pose finite.
constexpr double kLargestNumber = 1e5;
constexpr unsigned kParseFlags = rapidjson::kParseCommentsFlag |
                                 rapidjson::kParseTrailingCommasFlag |
                                 rapidjson::kParseIterativeFlag;

constexpr std::pair<std::string_view, Easing> kEasings[] = {
    {"smooth", Easing::Smooth}, {"linear", Easing::Linear}, {"in", Easing::In},
    {"out", Easing::Out},       {"step", Easing::Step},
};

struct Damage : std::runtime_error {
  using runtime_error::runtime_error;
};

void require(bool holds, std::string_view key, std::string_view expected) {
  if (!holds) throw Damage(fmt::format("\"{}\" must be {}", key, expected));
}

const Json* member(const Json& object, const char* key) {
  require(object.IsObject(), key, "in an object");
  const auto found = object.FindMember(key);
  return found == object.MemberEnd() ? nullptr : &found->value;
}

float asNumber(const Json& value, const char* key) {
  require(value.IsNumber() && std::abs(value.GetDouble()) <= kLargestNumber, key, "a number");
  return value.GetFloat();
}

std::optional<float> number(const Json& object, const char* key) {
  const Json* value = member(object, key);
  return value ? std::optional(asNumber(*value, key)) : std::nullopt;
}

/// One number stands for both.
std::optional<Vec2> pair(const Json& object, const char* key) {
  const Json* value = member(object, key);
  if (!value) return std::nullopt;
  if (value->IsNumber()) return Vec2{asNumber(*value, key), asNumber(*value, key)};
  require(value->IsArray() && value->Size() == 2, key, "two numbers");
  return Vec2{asNumber((*value)[0], key), asNumber((*value)[1], key)};
}

std::string text(const Json& object, const char* key) {
  const Json* value = member(object, key);
  require(!value || value->IsString(), key, "a text");
  return value ? value->GetString() : "";
}

bool flag(const Json& object, const char* key) {
  const Json* value = member(object, key);
  require(!value || value->IsBool(), key, "true or false");
  return value && value->GetBool();
}

Json::ConstArray list(const Json& object, const char* key) {
  const Json* value = member(object, key);
  require(value && value->IsArray(), key, "a list");
  return value->GetArray();
}

size_t boneIndex(const std::vector<Bone>& bones, const Json& object, const char* key) {
  const auto found = std::ranges::find(bones, text(object, key), &Bone::name);
  require(found != bones.end(), key, "the name of an earlier bone");
  return found - bones.begin();
}

Rect readBox(const Json& armature) {
  const auto box = list(armature, "box");
  require(box.Size() == 4, "box", "four numbers");
  const Size size{asNumber(box[2], "box"), asNumber(box[3], "box")};
  require(size.width >= 1 && size.height >= 1, "box", "at least a point wide and high");
  return {{asNumber(box[0], "box"), asNumber(box[1], "box")}, size};
}

Bone readBone(const Json& json, const std::vector<Bone>& earlier, std::string_view file) {
  Bone bone{.name = text(json, "name")};
  if (member(json, "parent")) bone.parent = boneIndex(earlier, json, "parent");
  if (const std::string image = text(json, "image"); !image.empty()) {
    bone.picture = Picture::load(Files::beside(file, image));
  }
  const auto size = pair(json, "size");
  bone.box.size = size ? Size{size->x, size->y} : bone.picture.size();
  bone.box.origin = -bone.box.size.at(pair(json, "pivot").value_or(Vec2{0.5f, 0.5f}));
  bone.position = pair(json, "at").value_or(bone.position);
  bone.scale = pair(json, "scale").value_or(bone.scale);
  bone.rotation = number(json, "rotation").value_or(bone.rotation);
  bone.opacity = number(json, "opacity").value_or(bone.opacity);
  if (flag(json, "additive")) bone.blend = Blend::Additive;
  return bone;
}

Easing readEasing(const Json& key) {
  if (!member(key, "ease")) return Easing::Smooth;
  const std::string name = text(key, "ease");
  for (const auto& [known, easing] : kEasings) {
    if (name == known) return easing;
  }
  throw Damage(fmt::format("unknown easing \"{}\"", name));
}

void readKey(const Json& key, BoneTrack& track) {
  const float time = number(key, "t").value_or(0);
  const Easing easing = readEasing(key);
  const auto add = [&](Curve& curve, float value) {
    require(curve.keys.empty() || curve.keys.back().time <= time, "t", "in rising order");
    curve.keys.push_back({time, value, easing});
  };
  if (const auto move = pair(key, "move")) {
    add(track.x, move->x);
    add(track.y, move->y);
  }
  if (const auto scale = pair(key, "scale")) {
    add(track.scaleX, scale->x);
    add(track.scaleY, scale->y);
  }
  if (const auto rotation = number(key, "rotation")) add(track.rotation, *rotation);
  if (const auto opacity = number(key, "opacity")) add(track.opacity, *opacity);
}

Movement readMovement(const Json& json, const std::vector<Bone>& bones) {
  Movement movement{text(json, "name"), number(json, "seconds").value_or(0), flag(json, "loop")};
  require(movement.seconds >= 0, "seconds", "0 or more");
  movement.tracks.resize(bones.size());
  for (const Json& track : list(json, "tracks")) {
    BoneTrack& curves = movement.tracks[boneIndex(bones, track, "bone")];
    for (const Json& key : list(track, "keys")) readKey(key, curves);
  }
  return movement;
}

Skeleton readSkeleton(const Json& json, std::string_view file) {
  Skeleton skeleton{text(json, "name"), readBox(json)};
  for (const Json& bone : list(json, "bones")) {
    skeleton.bones.push_back(readBone(bone, skeleton.bones, file));
  }
  for (const Json& movement : list(json, "movements")) {
    skeleton.movements.push_back(readMovement(movement, skeleton.bones));
  }
  return skeleton;
}

std::vector<Skeleton> readSkeletons(std::string_view file) {
  const auto source = Files::read(file);
  if (!source) throw Damage("is missing");
  rapidjson::Document document;
  if (document.Parse<kParseFlags>(*source).HasParseError()) {
    throw Damage(fmt::format("{} (at byte {})", GetParseError_En(document.GetParseError()),
                             document.GetErrorOffset()));
  }
  std::vector<Skeleton> skeletons;
  for (const Json& each : list(document, "armatures")) {
    skeletons.push_back(readSkeleton(each, file));
  }
  if (skeletons.empty()) throw Damage("has no armature");
  return skeletons;
}

}  // namespace

std::vector<Skeleton> Skeleton::readFile(std::string_view file) {
  try {
    return readSkeletons(file);
  } catch (const Damage& damage) {
    Content::report(file, damage.what());
    return {};
  }
}

}  // namespace engine
