/*
 * Loads config.xml through the search paths; a file that is not found counts as success.
 */
#include "Classes/device/ConfigData.h"

#include "engine/Files.h"

ConfigData* ConfigData::instance() {
  static ConfigData data;
  return &data;
}

bool ConfigData::initialize() {
  const auto path = engine::Files::resolve("config.xml");
  return !path || m_map.initialize(*path, true);
}
