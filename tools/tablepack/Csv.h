#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace tablepack {

struct CsvFile {
  std::string name;
  std::string text;
};

struct Record {
  /// The line on which the record begins, from 1.
  int line;
  std::vector<std::string> cells;
};

/// A mistake in a CSV file, told as "file:line: what".
class SourceError : public std::runtime_error {
 public:
  SourceError(const CsvFile& file, int line, std::string_view what);
};

/// The records of an RFC 4180 file. Blank lines and lines that begin with '#' are comments.
/// Throws SourceError.
std::vector<Record> parseCsv(const CsvFile& file);

}  // namespace tablepack
