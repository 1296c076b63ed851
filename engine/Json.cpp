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

Json convert(const rapidjson::Value& value, int depth) {
  if (value.IsBool()) return Json(value.GetBool());
  if (value.IsString()) return Json(std::string(value.GetString(), value.GetStringLength()));
  if (value.IsNumber()) {
    return Json(static_cast<float>(std::clamp(value.GetDouble(), -kLargestNumber, kLargestNumber)));
  }
  if (value.IsNull() || depth == kDeepest) return {};
  if (value.IsArray()) {
    Json::Array items;
    for (const auto& item : value.GetArray()) items.push_back(convert(item, depth + 1));
    return Json(std::move(items));
  }
  Json::Object members;
  for (const auto& member : value.GetObject()) {
    members.push_back({member.name.GetString(), convert(member.value, depth + 1)});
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
  return isArray() ? std::get<Array>(m_value) : kNone;
}

const Json::Object& Json::members() const {
  static const Object kNone;
  return isObject() ? std::get<Object>(m_value) : kNone;
}

const Json& Json::operator[](std::string_view key) const {
  const auto found = std::ranges::find(members(), key, &Member::key);
  return found == members().end() ? kNull : found->value;
}

const Json& Json::operator[](size_t index) const {
  return index < items().size() ? items()[index] : kNull;
}

Json::Object& Json::object() {
  return isObject() ? std::get<Object>(m_value) : m_value.emplace<Object>();
}

void Json::set(std::string_view key, Json value) {
  const auto found = std::ranges::find(object(), key, &Member::key);
  if (found == object().end()) {
    object().push_back({std::string(key), std::move(value)});
  } else {
    found->value = std::move(value);
  }
}

Json Json::take(std::string_view key) {
  const auto found = std::ranges::find(object(), key, &Member::key);
  if (found == object().end()) return {};
  Json value = std::move(found->value);
  object().erase(found);
  return value;
}

void Json::overlay(const Json& other) {
  for (const auto& [key, value] : other.members()) set(key, value);
}

}  // namespace engine
