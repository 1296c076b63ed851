#pragma once

#include <string>
#include <string_view>

#include "cscommon/tables/FailureNotice.h"

/// Loads the configuration tables from their ".bin" files. A missing, mismatched or damaged file
/// is reported once and stops the load there; calling again resumes it.
class CF_TableData {
 public:
  static CF_TableData* instance();

  /// The UI texts, which the first screen needs.
  bool loadTable_INIT(std::string_view folder);
  /// All the other tables. Ask no lookup that keeps an index before this has succeeded.
  bool loadTables(std::string_view folder);
  /// One table by its file's stem, such as "hero".
  bool loadTable(std::string_view folder, std::string_view stem);

  /// Empty when the file cannot be read.
  static std::string loadFileContent(std::string_view folder, std::string_view name);

 private:
  table::FailureNotice m_notice;
};
