/*
 * Reads the endpoints file into a map of texts and two mode numbers. parse walks the entities
 * array, taking texts from each element's entity1 and modes from its entity2, with small readers
 * that accept an absent member but refuse one of the wrong type. Everything is gathered in a local
 * object that replaces this one only at the end, so a refused text leaves the current values
 * untouched.
 */
#include "Classes/device/GameServerData.h"

#include <rapidjson/document.h>

#include <algorithm>

#include "engine/Files.h"

namespace {

using Json = rapidjson::Value;

constexpr std::string_view kEndpoints[] = {
    Endpoint::kServerList,    Endpoint::kResourceVersions,      Endpoint::kResourceDownloads,
    Endpoint::kServerVersion, Endpoint::kExpectedServerVersion, Endpoint::kNews};

constexpr std::string_view kSettings[] = {Endpoint::kUpdateHost,    Endpoint::kUpdatePort,
                                          Endpoint::kPaymentHost,   Endpoint::kChannelDeveloperId,
                                          Endpoint::kChannelGameId, Endpoint::kChannelSessionId};

/// Null when `object` is null, is no object or lacks the member.
const Json* memberOf(const Json* object, std::string_view name) {
  if (!object || !object->IsObject()) return nullptr;
  const auto member = object->FindMember(std::string(name));
  return member == object->MemberEnd() ? nullptr : &member->value;
}

// Each of these is false when a member is there but of the wrong type.

bool readText(const Json* entity, std::string_view key, GameServerData& data) {
  const Json* value = memberOf(entity, key);
  if (value && value->IsString()) data.setValue(key, value->GetString());
  return !value || value->IsString();
}

bool readTextOrNumber(const Json* entity, std::string_view key, GameServerData& data) {
  const Json* value = memberOf(entity, key);
  // A whole number is stored as its digits, so the number 8080 becomes the text 8080. Anything
  // else goes to readText, which refuses what is not a string, such as 80.5 or a number too large
  // for int.
  if (!value || !value->IsInt()) return readText(entity, key, data);
  data.setValue(key, std::to_string(value->GetInt()));
  return true;
}

bool readValues(const Json* entity, GameServerData& data) {
  // Endpoints must be strings, while settings may also be numbers; the first wrong type ends the
  // reading.
  return std::ranges::all_of(kEndpoints, [&](auto key) { return readText(entity, key, data); }) &&
         std::ranges::all_of(kSettings,
                             [&](auto key) { return readTextOrNumber(entity, key, data); });
}

bool readMode(const Json* entity, std::string_view key, int& mode) {
  const Json* value = memberOf(entity, key);
  // An absent member leaves the mode as it was, so one element may supply a mode that another
  // lacks.
  if (value && value->IsInt()) mode = value->GetInt();
  return !value || value->IsInt();
}

}  // namespace

GameServerData* GameServerData::instance() {
  static GameServerData data;
  return &data;
}

bool GameServerData::readJson() {
  return parse(engine::Files::read("data/gameserver.json").value_or(""));
}

bool GameServerData::parse(std::string_view json) {
  rapidjson::Document document;
  // Iteratively, so that deep nesting cannot overflow the stack.
  document.Parse<rapidjson::kParseIterativeFlag>(json.data(), json.size());
  const Json* entities = document.HasParseError() ? nullptr : memberOf(&document, "entities");
  if (!entities || !entities->IsArray()) return false;

  GameServerData read;
  for (const Json& element : entities->GetArray()) {
    const Json* modes = memberOf(&element, "entity2");
    // Later elements overwrite the keys and modes of earlier ones.
    if (!readValues(memberOf(&element, "entity1"), read) ||
        !readMode(modes, "GAME_EXIT", read.m_exitMode) ||
        !readMode(modes, "ANYSDK_PLATFORM", read.m_platformMode)) {
      return false;
    }
  }
  const bool hasEndpoint =
      std::ranges::any_of(kEndpoints, [&](auto key) { return read.m_values.contains(key); });
  // Both modes start at -1, so -1 here means that no element supplied one; a file that states -1
  // itself is refused too.
  if (!hasEndpoint || read.m_exitMode == -1 || read.m_platformMode == -1) return false;
  *this = std::move(read);
  return true;
}

std::string GameServerData::getValue(std::string_view key) const {
  const auto entry = m_values.find(key);
  return entry == m_values.end() ? std::string() : entry->second;
}

void GameServerData::setValue(std::string_view key, std::string_view value) {
  m_values[std::string(key)] = value;
}
