#include "tools/tablepack/TablePacker.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>

#include "tools/tablepack/TableWriter.h"

namespace tablepack {

void TablePacker::add(const CsvFile& file) {
  const std::vector<Record> records = parseCsv(file);
  if (records.empty()) throw SourceError(file, 1, "the line of column names is missing");
  checkHeader(file, records.front());
  for (const Record& record : std::span(records).subspan(1)) addRow(file, record);
}

std::string TablePacker::bytes() const {
  TableWriter writer(m_columns, static_cast<int>(m_rows.size()));
  for (const auto& [key, row] : m_rows) {
    for (const Cell& cell : row.cells) {
      std::visit([&](const auto& value) { writer.write(value); }, cell);
    }
  }
  return writer.bytes();
}

void TablePacker::checkHeader(const CsvFile& file, const Record& header) const {
  for (size_t i = 0; i < std::min(m_columns.size(), header.cells.size()); ++i) {
    if (header.cells[i] == m_columns[i].name) continue;
    throw SourceError(file, header.line,
                      fmt::format("column {} must be named \"{}\", not \"{}\"", i + 1,
                                  m_columns[i].name, header.cells[i]));
  }
  checkWidth(file, header);
}

void TablePacker::checkWidth(const CsvFile& file, const Record& record) const {
  if (record.cells.size() == m_columns.size()) return;
  throw SourceError(file, record.line,
                    fmt::format("{} cells for {} columns", record.cells.size(), m_columns.size()));
}

void TablePacker::addRow(const CsvFile& file, const Record& record) {
  checkWidth(file, record);
  Row row{fmt::format("{}:{}", file.name, record.line), {}};
  for (size_t column = 0; column < m_columns.size(); ++column) {
    row.cells.push_back(parseCell(file, record, column));
  }
  const auto [place, isNew] = m_rows.try_emplace(row.cells.front(), row);
  if (isNew) return;
  throw SourceError(
      file, record.line,
      fmt::format("the key \"{}\" is already at {}", record.cells.front(), place->second.origin));
}

TablePacker::Cell TablePacker::parseCell(const CsvFile& file, const Record& record,
                                         size_t column) const {
  const std::string& text = record.cells[column];
  if (m_columns[column].kind == table::CellKind::String) return text;
  if (text.empty()) return -1;

  int value = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  if (error == std::errc() && stop == end) return value;
  throw SourceError(file, record.line,
                    fmt::format("column {} ({}): \"{}\" is not a 32-bit integer", column + 1,
                                m_columns[column].name, text));
}

}  // namespace tablepack
