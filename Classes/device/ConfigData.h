#pragma once

#include <string>
#include <string_view>

#include "Classes/device/XmlMap.h"

/// The read-only settings of "config.xml", found through the search paths.
class ConfigData {
 public:
  static ConfigData* instance();

  /// A missing or damaged file is an empty one, so this always succeeds.
  bool initialize();
  void finalize() { m_map.finalize(); }

  std::string getValue(std::string_view key) const { return m_map.getValue(key); }

 private:
  XmlMap m_map;
};
