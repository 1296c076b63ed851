#pragma once

#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "cscommon/tables/FailureNotice.h"
#include "cscommon/tables/KeyIndex.h"
#include "cscommon/tables/TableReader.h"

namespace table {

/// What all configuration tables share: one instance, filled once, with its rows in key order.
/// SIXFOLD_TABLE (DeclareTable.h) derives each table from it. The string cells view bytes that the
/// table keeps, so a row and its copies are good until the table is filled again.
template <class Derived, class Row>
class Table {
 public:
  using KeyView = typename KeyIndex<typename Row::Key>::KeyView;

  static Derived* instance() {
    static Derived table;
    return &table;
  }

  /// The columns in the order of the file.
  static const std::vector<Column>& columns() {
    static const std::vector<Column> columns = [] {
      std::vector<Column> list;
      Row::forEachCell(defaultRow(), [&]<class Cell>(const char* name, const Cell&, auto...) {
        list.push_back({name, std::is_same_v<Cell, int> ? CellKind::Int : CellKind::String});
      });
      return list;
    }();
    return columns;
  }

  /// Fills the table from its file's bytes, unless it has rows already. A mismatched or damaged
  /// file is reported and leaves the table empty.
  bool loadData(std::string_view content) {
    if (!m_rows.empty()) return true;

    // The rows are read in place, their strings viewing a copy of the file.
    std::vector<char> bytes(content.begin(), content.end());
    TableReader reader({bytes.data(), bytes.size()}, Derived::kStem, columns());
    std::vector<Row> rows(reader.rowCount());
    for (Row& row : rows) {
      if (reader.failure()) break;
      Row::forEachCell(row, [&](const char*, auto& cell, auto...) { reader.read(cell); });
    }
    if (reader.failure()) {
      m_notice.show(*reader.failure());
      return false;
    }
    std::vector<char> fileNames = copyStrings<kFileNames>(rows);
    adopt(std::move(rows), std::move(bytes), std::move(fileNames));
    return true;
  }

  /// Replaces the rows with the given ones, in any order: `assign({{.ID = 7, .NAME = "Ember"}})`.
  /// Of rows with one key the last stays. The table keeps copies of their strings. References to
  /// the old rows die.
  void assign(std::vector<Row> rows) {
    std::vector<char> strings = copyStrings<kEveryString>(rows);
    adopt(std::move(rows), {}, std::move(strings));
  }

  /// What a lookup gives for a missing key. Its `valid` is false.
  static const Row& defaultRow() {
    static const Row row;
    return row;
  }

 protected:
  const Row& find(KeyView key) const {
    const size_t position = m_index.position(key);
    return position != m_index.kMissing ? m_rows[position] : defaultRow();
  }

  const std::vector<Row>& rows() const { return m_rows; }

 private:
  enum Strings { kFileNames, kEveryString };

  /// Copies the file names, each after its folder, or every string as it is, into one buffer, to
  /// which the rows' cells then point.
  template <Strings kWhich>
  static std::vector<char> copyStrings(std::vector<Row>& rows) {
    const auto eachString = [&rows](auto visit) {
      for (Row& row : rows) {
        Row::forEachCell(
            row, [&]<class Cell, class... Folder>(const char*, Cell& cell, Folder... folder) {
              if constexpr (!std::is_same_v<Cell, std::string_view>)
                return;
              else if constexpr (kWhich == kEveryString)
                visit(cell, std::string_view());
              else if constexpr (sizeof...(Folder) == 1)
                visit(cell, std::string_view(folder...));
            });
      }
    };
    size_t length = 0;
    eachString([&](std::string_view cell, std::string_view folder) {
      length += folder.size() + cell.size();
    });
    std::vector<char> buffer;
    buffer.reserve(length);
    eachString([&](std::string_view& cell, std::string_view folder) {
      const size_t start = buffer.size();
      buffer.insert(buffer.end(), folder.begin(), folder.end());
      buffer.insert(buffer.end(), cell.begin(), cell.end());
      cell = {buffer.data() + start, buffer.size() - start};
    });
    return buffer;
  }

  /// Takes rows whose strings view `bytes` or `strings`.
  void adopt(std::vector<Row> rows, std::vector<char> bytes, std::vector<char> strings) {
    std::vector<typename Row::Key> keys;
    keys.reserve(rows.size());
    for (Row& row : rows) {
      row.valid = true;
      keys.push_back(row.key());
    }
    if (const auto order = m_index.assign(std::move(keys))) {
      std::vector<Row> ordered;
      ordered.reserve(order->size());
      for (const size_t position : *order) ordered.push_back(rows[position]);
      m_rows = std::move(ordered);
    } else {
      m_rows = std::move(rows);
    }
    m_bytes = std::move(bytes);
    m_strings = std::move(strings);
    m_notice.forget();
  }

  std::vector<Row> m_rows;
  KeyIndex<typename Row::Key> m_index;
  /// The file's bytes and the strings that are not in them, which the rows' strings view.
  std::vector<char> m_bytes;
  std::vector<char> m_strings;
  FailureNotice m_notice;
};

}  // namespace table
