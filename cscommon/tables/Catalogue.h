#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "cscommon/tables/TableReader.h"

namespace table {

/// One table, for code that treats them all alike: the loader and the packer.
struct Entry {
  /// The file's name without ".bin".
  std::string_view stem;
  const std::vector<Column>& (*columns)();
  bool (*loadData)(std::string_view content);
  void (*clear)();
};

/// Every table in the order of loading, the UI texts first.
std::span<const Entry> catalogue();

/// Null when no table has that stem.
const Entry* findEntry(std::string_view stem);

}  // namespace table
