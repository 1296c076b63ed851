#pragma once

#include <string>
#include <string_view>

#include "cscommon/servant/ServantStats.h"

/// A stat's line on the development screens. Its labels are named after it, in two spellings.
struct StatRow {
  const ServantStat& stat;
  std::string_view valueStem;
  std::string_view growthStem;

  /// "dylab_curatt1" for the prefix "cur".
  std::string valueLabel(std::string_view prefix = {}) const {
    return std::string("dylab_").append(prefix).append(valueStem);
  }
  /// "dylab_attgrow" for the suffix "grow".
  std::string growthLabel(std::string_view prefix, std::string_view suffix) const {
    return std::string("dylab_").append(prefix).append(growthStem).append(suffix);
  }
};

inline constexpr StatRow kStatRows[] = {
    {kServantStats[0], "hp", "hp"},     {kServantStats[1], "att1", "att"},
    {kServantStats[2], "att2", "att2"}, {kServantStats[3], "def1", "def"},
    {kServantStats[4], "def2", "def2"}, {kServantStats[5], "crt", "crt"},
    {kServantStats[6], "dg", "dg"},
};
