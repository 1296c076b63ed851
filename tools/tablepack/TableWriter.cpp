#include "tools/tablepack/TableWriter.h"

#include <cstdint>

namespace tablepack {

TableWriter::TableWriter(std::span<const table::Column> columns, int rowCount) {
  write(static_cast<int>(columns.size()));
  write(rowCount);
  for (const table::Column& column : columns) {
    write(column.name);
    write(static_cast<int>(column.kind));
  }
}

void TableWriter::write(int cell) {
  uint32_t bits = (static_cast<uint32_t>(cell) << 1) ^ static_cast<uint32_t>(cell >> 31);
  for (; bits >= 0x80; bits >>= 7) m_bytes += static_cast<char>(bits | 0x80);
  m_bytes += static_cast<char>(bits);
}

void TableWriter::write(std::string_view cell) {
  write(static_cast<int>(cell.size()));
  m_bytes += cell;
}

}  // namespace tablepack
