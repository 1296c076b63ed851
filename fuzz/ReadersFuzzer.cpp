// Feeds the same bytes to every reader of a text that comes from the device or from the web.

#include <cstdint>
#include <cstdlib>
#include <filesystem>

#include "Classes/device/GameServerData.h"
#include "Classes/device/PasswordSeal.h"
#include "Classes/device/XmlMap.h"
#include "Classes/net/ResourceList.h"
#include "Classes/net/XmlServerListMap.h"

namespace {

void require(bool condition) {
  if (!condition) std::abort();
}

void readSaveFile(std::string_view text) {
  const XmlMap::Values values = XmlMap::parse(text);
  for (const auto& [key, value] : values) require(PasswordSeal::unseal(value, {}).empty());
  // Whatever was read can be written as a file that parses.
  require(XmlMap::parse(XmlMap::print(values)).empty() == values.empty());
}

void readVersionList(std::string_view text) {
  const auto plan = ResourceList::planUpdate("", text);
  for (const auto& [name, file] : plan.toFetch) {
    const std::string path = std::filesystem::path("/home/" + name).lexically_normal();
    require(path.starts_with("/home/") && path != "/home/save.xml" && file.size > 0);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  GameServerData().parse(text);
  XmlServerListMap().initialize(text);
  readSaveFile(text);
  readVersionList(text);
  return 0;
}
