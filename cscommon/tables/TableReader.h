#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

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
  TableReader(std::string_view content, std::string_view stem, const std::vector<Column>& columns);

  /// Never more than the rest of the file can hold, so it is safe to reserve.
  size_t rowCount() const { return m_rowCount; }
  /// What is wrong with the file, in the words that the player is shown.
  const std::optional<std::string>& failure() const { return m_failure; }

  void read(int& cell);
  void read(std::string& cell);
  /// A file name that the table gives relative to `folder`.
  void read(std::string& cell, std::string_view folder);

 private:
  void readHeader(const std::vector<Column>& columns);
  void advanceTo(const char* next);
  void fail(std::string_view reason);

  const char* m_at;
  const char* m_end;
  std::string_view m_stem;
  size_t m_rowCount = 0;
  std::optional<std::string> m_failure;
};

}  // namespace table
