#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "cscommon/tables/Cells.h"

namespace table {

enum class CellKind { Int, String };

struct Column {
  std::string_view name;
  CellKind kind;
};

/// Walks the bytes of one table file: the column count, the row count, a name and a type code for
/// each column, then the cells row by row. Once it has failed it reads nothing more.
class TableReader {
 public:
  /// Reads the header and checks it against the columns that the table `stem` expects.
  TableReader(std::string_view content, std::string_view stem, std::span<const Column> columns);

  /// Never more than the rest of the file can hold, so it is safe to reserve.
  size_t rowCount() const { return m_rowCount; }
  /// What is wrong with the file, in the words that the player is shown.
  const std::optional<std::string>& failure() const { return m_failure; }

  // Inline, as they run for every cell of every table.
  void read(int& cell) { advanceTo(readInt(cell, m_at, m_end)); }
  /// The cell views the bytes that are read, which must outlive it.
  void read(std::string_view& cell) { advanceTo(readString(cell, m_at, m_end)); }

 private:
  void readHeader(std::span<const Column> columns);
  void advanceTo(const char* next) {
    if (next) [[likely]] {
      m_at = next;
    } else {
      failDamaged();
    }
  }
  void failDamaged();
  void fail(std::string_view reason);

  const char* m_at;
  const char* m_end;
  std::string_view m_stem;
  size_t m_rowCount = 0;
  std::optional<std::string> m_failure;
};

}  // namespace table
