#include "cscommon/tables/TableReader.h"

#include <fmt/core.h>

namespace table {
namespace {

// Each follows the file's stem. Two speak of the ".csv" because that is the file to mend.
constexpr std::string_view kDamaged = ".bin 已损坏";
constexpr std::string_view kWrongColumnCount = ".csv中列数量与table.txt不匹配!";
constexpr std::string_view kMissingColumn = ".csv中{}不存在";

}  // namespace

TableReader::TableReader(std::string_view content, std::string_view stem,
                         std::span<const Column> columns)
    : m_at(content.data()), m_end(content.data() + content.size()), m_stem(stem) {
  readHeader(columns);
}

void TableReader::readHeader(std::span<const Column> columns) {
  int columnCount = 0;
  int rowCount = 0;
  read(columnCount);
  read(rowCount);
  if (columnCount != std::ssize(columns)) return fail(kWrongColumnCount);

  for (const Column& column : columns) {
    std::string_view name;
    int typeCode = 0;
    read(name);
    read(typeCode);
    if (name != column.name) return fail(fmt::format(kMissingColumn, column.name));
  }

  // Every cell takes at least one byte.
  if (rowCount < 0 || rowCount > (m_end - m_at) / columnCount) return fail(kDamaged);
  m_rowCount = static_cast<size_t>(rowCount);
}

void TableReader::failDamaged() { fail(kDamaged); }

void TableReader::fail(std::string_view reason) {
  if (!m_failure) m_failure = fmt::format("{}{}", m_stem, reason);
  m_at = m_end;
}

}  // namespace table
