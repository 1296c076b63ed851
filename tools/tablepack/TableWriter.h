#pragma once

#include <span>
#include <string>
#include <string_view>

#include "cscommon/tables/TableReader.h"

namespace tablepack {

/// Builds the bytes of a table file: the header, then the cells as they are written, row by row.
class TableWriter {
 public:
  TableWriter(std::span<const table::Column> columns, int rowCount);

  void write(int cell);
  void write(std::string_view cell);

  const std::string& bytes() const { return m_bytes; }

 private:
  std::string m_bytes;
};

}  // namespace tablepack
