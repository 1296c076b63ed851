#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "cscommon/tables/FailureNotice.h"
#include "cscommon/tables/KeyIndex.h"
#include "cscommon/tables/TableReader.h"

namespace table {

/// What all configuration tables share: one instance, filled once, with its rows in key order.
/// SIXFOLD_TABLE (DeclareTable.h) derives each table from it.
template <class Derived, class Row>
class Table {
 public:
  using KeyView = typename KeyIndex<typename Row::Key>::KeyView;

  static Derived* instance() {
    static Derived table;
    return &table;
  }

  /// The columns in the order of the file.
  static std::vector<Column> columns() {
    std::vector<Column> columns;
    Row::forEachCell(defaultRow(), [&]<class Cell>(const char* name, const Cell&, auto...) {
      columns.push_back({name, std::is_same_v<Cell, int> ? CellKind::Int : CellKind::String});
    });
    return columns;
  }

  /// Fills the table from its file's bytes, unless it has rows already. A mismatched or damaged
  /// file is reported and leaves the table empty.
  bool loadData(std::string_view content) {
    if (!m_rows.empty()) return true;

    TableReader reader(content, Derived::kStem, columns());
    std::vector<Row> rows;
    rows.reserve(reader.rowCount());
    while (rows.size() < reader.rowCount() && !reader.failure()) {
      Row::forEachCell(rows.emplace_back(), [&](const char*, auto& cell, auto... folder) {
        reader.read(cell, folder...);
      });
    }
    if (reader.failure()) {
      m_notice.show(*reader.failure());
      return false;
    }
    assign(std::move(rows));
    return true;
  }

  /// Replaces the rows with the given ones, in any order: `assign({{.ID = 7, .NAME = "Ember"}})`.
  /// Of rows with one key the last stays. References to the old rows die.
  void assign(std::vector<Row> rows) {
    std::vector<typename Row::Key> keys;
    keys.reserve(rows.size());
    for (Row& row : rows) {
      row.valid = true;
      keys.push_back(row.key());
    }
    if (const auto order = m_index.assign(std::move(keys))) {
      m_rows.clear();
      for (const size_t position : *order) m_rows.emplace_back() = std::move(rows[position]);
    } else {
      m_rows = std::move(rows);
    }
    m_notice.forget();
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
  std::vector<Row> m_rows;
  KeyIndex<typename Row::Key> m_index;
  FailureNotice m_notice;
};

}  // namespace table
