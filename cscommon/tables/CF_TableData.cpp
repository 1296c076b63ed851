/*
 * Walks the catalogue, reads each table's file through the host and hands the bytes to that
 * table's own loader. The first entry is loaded apart from the rest, so a full load takes both
 * entry points. An unknown stem, an unreadable file and an empty one share one failure path.
 */
#include "cscommon/tables/CF_TableData.h"

#include <fmt/core.h>

#include "cscommon/base/Host.h"
#include "cscommon/tables/Catalogue.h"

CF_TableData* CF_TableData::instance() {
  static CF_TableData loader;
  return &loader;
}

bool CF_TableData::loadTable_INIT(std::string_view folder) {
  return loadTable(folder, table::catalogue().front().stem);
}

bool CF_TableData::loadTables(std::string_view folder) {
  for (const table::Entry& entry : table::catalogue().subspan(1)) {
    if (!loadTable(folder, entry.stem)) return false;
  }
  // After a complete load, the same failure in a later load is shown again.
  m_notice.forget();
  return true;
}

bool CF_TableData::loadTable(std::string_view folder, std::string_view stem) {
  const table::Entry* entry = table::findEntry(stem);
  const std::string name = fmt::format("{}.bin", stem);
  const std::string content = loadFileContent(folder, name);
  if (!entry || content.empty()) {
    m_notice.show(name + " 未找到");
    return false;
  }
  return entry->loadData(content);
}

std::string CF_TableData::loadFileContent(std::string_view folder, std::string_view name) {
  if (name.empty()) return {};
  return cscommon::host().readFile(fmt::format("{}/{}", folder, name)).value_or("");
}
