#pragma once

#include <map>
#include <string>
#include <variant>
#include <vector>

#include "cscommon/tables/TableReader.h"
#include "tools/tablepack/Csv.h"

namespace tablepack {

/// Turns the CSV files of one table into its ".bin" file. Each file begins with the names of the
/// columns. An empty int cell stands for -1, the tables' "none".
class TablePacker {
 public:
  explicit TablePacker(std::vector<table::Column> columns) : m_columns(std::move(columns)) {}

  /// Throws SourceError at a wrong header, a bad cell or a key that was added before.
  void add(const CsvFile& file);

  /// The table file, with its rows in key order.
  std::string bytes() const;

 private:
  using Cell = std::variant<int, std::string>;
  struct Row {
    std::string origin;
    std::vector<Cell> cells;
  };

  void checkHeader(const CsvFile& file, const Record& header) const;
  void checkWidth(const CsvFile& file, const Record& record) const;
  void addRow(const CsvFile& file, const Record& record);
  Cell parseCell(const CsvFile& file, const Record& record, size_t column) const;

  std::vector<table::Column> m_columns;
  std::map<Cell, Row> m_rows;
};

}  // namespace tablepack
