#include "tools/tablepack/Csv.h"

#include <fmt/core.h>

#include <algorithm>

namespace tablepack {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

class Parser {
 public:
  explicit Parser(const CsvFile& file) : m_file(file), m_rest(file.text) {}

  std::vector<Record> records() {
    std::vector<Record> records;
    skip(kByteOrderMark);
    while (!m_rest.empty()) {
      if (m_rest.starts_with('#')) takeUntil("\n");
      if (!skipLineEnd()) records.push_back(record());
    }
    return records;
  }

 private:
  Record record() {
    Record record{m_line, {}};
    do {
      record.cells.emplace_back(skip("\"") ? quotedCell() : takeUntil(",\r\n\""));
    } while (skip(","));
    if (!skipLineEnd()) {
      throw SourceError(m_file, m_line,
                        fmt::format("column {}: quote the whole cell, and double the quotes in it",
                                    record.cells.size()));
    }
    return record;
  }

  std::string quotedCell() {
    std::string cell;
    while (true) {
      cell += takeUntil("\"");
      if (!skip("\"")) throw SourceError(m_file, m_line, "a quote is never closed");
      if (!skip("\"")) break;
      cell += '"';
    }
    m_line += static_cast<int>(std::ranges::count(cell, '\n'));
    return cell;
  }

  std::string_view takeUntil(std::string_view stops) {
    const std::string_view taken = m_rest.substr(0, m_rest.find_first_of(stops));
    m_rest.remove_prefix(taken.size());
    return taken;
  }

  bool skip(std::string_view prefix) {
    if (!m_rest.starts_with(prefix)) return false;
    m_rest.remove_prefix(prefix.size());
    return true;
  }

  bool skipLineEnd() {
    if (!skip("\r\n") && !skip("\n")) return m_rest.empty();
    ++m_line;
    return true;
  }

  const CsvFile& m_file;
  std::string_view m_rest;
  int m_line = 1;
};

}  // namespace

SourceError::SourceError(const CsvFile& file, int line, std::string_view what)
    : std::runtime_error(fmt::format("{}:{}: {}", file.name, line, what)) {}

std::vector<Record> parseCsv(const CsvFile& file) { return Parser(file).records(); }

}  // namespace tablepack
