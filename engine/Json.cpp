#include "engine/Json.h"

#include <fmt/core.h>
#include <rapidjson/document.h>
#include <rapidjson/error/en.h>

#include <algorithm>

#include "engine/Content.h"
#include "engine/Files.h"

namespace engine {
namespace {

constexpr int kDeepest = 100;
/// Far beyond any size or tag, and still exact as a float and safe as an int.
constexpr double kLargestNumber = 1 << 24;
constexpr unsigned kParseFlags = rapidjson::kParseCommentsFlag |
                                 rapidjson::kParseTrailingCommasFlag |
                                 rapidjson::kParseIterativeFlag;

const Json kNull;

/// Keys of the same length are common ("name", "size", "text"), so the first letter is compared
/// before the rest.
template <class Members>
auto findMember(Members& members, std::string_view key) {
  return std::ranges::find_if(members, [key](const Json::Member& member) {
    return member.key.size() == key.size() && (key.empty() || member.key[0] == key[0]) &&
           member.key == key;
  });
}

Json convert(const rapidjson::Value& value, int depth) {
  if (value.IsBool()) return Json(value.GetBool());
  if (value.IsString()) return Json(std::string(value.GetString(), value.GetStringLength()));
  if (value.IsNumber()) {
    return Json(static_cast<float>(std::clamp(value.GetDouble(), -kLargestNumber, kLargestNumber)));
  }
  if (value.IsNull() || depth == kDeepest) return {};
  if (value.IsArray()) {
    Json::Array items;
    items.reserve(value.Size());
    for (const auto& item : value.GetArray()) items.push_back(convert(item, depth + 1));
    return Json(std::move(items));
  }
  Json::Object members;
  members.reserve(value.MemberCount());
  for (const auto& member : value.GetObject()) {
    members.push_back({std::string(member.name.GetString(), member.name.GetStringLength()),
                       convert(member.value, depth + 1)});
  }
  return Json(std::move(members));
}

}  // namespace

std::optional<Json> Json::load(std::string_view file) {
  const auto source = Files::read(file);
  if (!source) {
    Content::report(file, "the file is missing");
    return std::nullopt;
  }
  rapidjson::Document document;
  if (document.Parse<kParseFlags>(source->data(), source->size()).HasParseError()) {
    const auto before = std::string_view(*source).substr(0, document.GetErrorOffset());
    Content::report(file, fmt::format("line {}: {}", std::ranges::count(before, '\n') + 1,
                                      rapidjson::GetParseError_En(document.GetParseError())));
    return std::nullopt;
  }
  return convert(document, 0);
}

bool Json::flag(bool fallback) const {
  const bool* value = std::get_if<bool>(&m_value);
  return value ? *value : fallback;
}

float Json::number(float fallback) const {
  return isNumber() ? std::get<float>(m_value) : fallback;
}

int Json::integer(int fallback) const { return isNumber() ? static_cast<int>(number()) : fallback; }

std::string Json::text(std::string_view fallback) const {
  if (isNumber()) return fmt::format("{}", number());
  return isText() ? std::get<std::string>(m_value) : std::string(fallback);
}

const Json::Array& Json::items() const {
  static const Array kNone;
  return isArray() ? *std::get<Shared<Array>>(m_value) : kNone;
}

const Json::Object& Json::members() const {
  static const Object kNone;
  return isObject() ? *std::get<Shared<Object>>(m_value) : kNone;
}

const Json& Json::operator[](std::string_view key) const {
  const Object& members = this->members();
  const auto found = findMember(members, key);
  return found == members.end() ? kNull : found->value;
}

const Json& Json::operator[](size_t index) const {
  return index < items().size() ? items()[index] : kNull;
}

Json::Object& Json::object() {
  if (!isObject()) return *m_value.emplace<Shared<Object>>(std::make_shared<Object>());
  auto& members = std::get<Shared<Object>>(m_value);
  if (members.use_count() > 1) members = std::make_shared<Object>(*members);
  return *members;
}

void Json::set(std::string_view key, Json value) {
  Object& members = object();
  const auto found = findMember(members, key);
  if (found == members.end()) {
    members.push_back({std::string(key), std::move(value)});
  } else {
    found->value = std::move(value);
  }
}

Json Json::take(std::string_view key) {
  // Nothing to take leaves a shared object shared.
  if (isObject() && findMember(members(), key) == members().end()) return {};
  Object& members = object();
  const auto found = findMember(members, key);
  if (found == members.end()) return {};
  Json value = std::move(found->value);
  members.erase(found);
  return value;
}

void Json::overlay(const Json& other) {
  if (other.members().empty()) return;
  Object& members = object();
  members.reserve(members.size() + other.members().size());
  for (const auto& [key, value] : other.members()) {
    const auto found = findMember(members, key);
    if (found == members.end()) {
      members.push_back({key, value});
    } else {
      found->value = value;
    }
  }
}

}  // namespace engine
