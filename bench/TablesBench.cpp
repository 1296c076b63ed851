#include <benchmark/benchmark.h>

#include <cstdlib>
#include <map>
#include <random>

#include "bench/Figure.h"
#include "cscommon/tables/Catalogue.h"
#include "cscommon/tables/Cells.h"
#include "cscommon/tables/WorldTables.h"
#include "tools/tablepack/TableWriter.h"

namespace {

using table::CellKind;

constexpr int kRows = 2000;
constexpr double kLoadLimit = 5;
constexpr double kLookupLimit = 0.5;

struct File {
  const table::Entry* entry;
  std::vector<table::Column> columns;
  std::string bytes;
};

/// As in real tables, the cells of one column are of a size: flags, amounts or ids; names or paths.
File makeFile(const table::Entry& entry, std::mt19937& random) {
  constexpr unsigned kIntRanges[] = {10, 5000, 1'000'000};
  constexpr unsigned kTextLengths[] = {12, 32};

  const std::vector<table::Column> columns = entry.columns();
  tablepack::TableWriter writer(columns, kRows);
  for (int row = 0; row < kRows; ++row) {
    if (columns.front().kind == CellKind::Int) {
      writer.write(row);
    } else {
      writer.write("key_" + std::to_string(kRows + row));
    }
    for (size_t i = 1; i < columns.size(); ++i) {
      if (columns[i].kind == CellKind::Int) {
        writer.write(static_cast<int>(random() % kIntRanges[i % std::size(kIntRanges)]));
      } else {
        writer.write(std::string(random() % kTextLengths[i % std::size(kTextLengths)], 'x'));
      }
    }
  }
  return {&entry, columns, writer.bytes()};
}

/// Decodes every cell and keeps none.
void walk(const File& file) {
  const char* at = file.bytes.data();
  const char* end = at + file.bytes.size();
  const auto skip = [&](CellKind kind) {
    int value = 0;
    at = readVarint(at, end, &value);
    if (kind == CellKind::String) at += value;
    benchmark::DoNotOptimize(value);
  };

  skip(CellKind::Int);
  skip(CellKind::Int);
  for (size_t i = 0; i < file.columns.size(); ++i) {
    skip(CellKind::String);
    skip(CellKind::Int);
  }
  for (int row = 0; row < kRows; ++row) {
    for (const table::Column& column : file.columns) skip(column.kind);
  }
}

/// Emptying the tables for the next round is counted as part of the load.
double loadOverWalk(const std::vector<File>& files) {
  const double load = bench::secondsPerCall([&] {
    for (const File& file : files) file.entry->clear();
    for (const File& file : files) {
      if (!file.entry->loadData(file.bytes)) std::exit(EXIT_FAILURE);
    }
  });
  return load / bench::secondsPerCall([&] {
           for (const File& file : files) walk(file);
         });
}

double lookupOverMapCopy(std::mt19937& random) {
  const CheckpointTable& widest = *CheckpointTable::instance();
  std::map<int, CheckpointElement> map;
  std::vector<int> keys;
  for (const CheckpointElement& row : widest.getAllCheckpointElement()) {
    map[row.ID] = row;
    keys.push_back(static_cast<int>(random() % kRows));
  }

  const double lookup = bench::secondsPerCall([&] {
    for (const int key : keys) benchmark::DoNotOptimize(widest.getCheckpointElement(key).EXP3 + 1);
  });
  return lookup / bench::secondsPerCall([&] {
           for (const int key : keys) {
             CheckpointElement copy = map.find(key)->second;
             benchmark::DoNotOptimize(copy);
           }
         });
}

}  // namespace

int main() {
  std::mt19937 random;
  std::vector<File> files;
  for (const table::Entry& entry : table::catalogue()) files.push_back(makeFile(entry, random));

  bench::printFigure("table-load", loadOverWalk(files), kLoadLimit);
  bench::printFigure("table-lookup", lookupOverMapCopy(random), kLookupLimit);
}
