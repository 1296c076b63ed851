// table-load: loading every table of the sample world from its bytes, over the fastest plain walk
// that decodes the same cells and keeps none. table-lookup: finding rows of the real checkpoint
// table by key, over std::unordered_map::find of the same rows; table-lookup-scattered the same in
// a table of 10,000 rows whose keys lie far apart, as a live world's may. Each is the ratio of its
// instructions to its baseline's, counted by callgrind, which holds on a loaded machine where
// their times do not.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <random>
#include <unordered_map>

#include "bench/Figure.h"
#include "cscommon/tables/CF_TableData.h"
#include "cscommon/tables/Catalogue.h"
#include "cscommon/tables/Cells.h"
#include "cscommon/tables/WorldTables.h"
#include "engine/Files.h"

namespace {

using table::CellKind;

constexpr double kLoadLimit = 1.6;
constexpr double kLookupLimit = 1.2;
constexpr double kScatteredLookupLimit = 2.3;
constexpr int kTimes = 3;
constexpr int kLookups = 1000;
constexpr int kScatteredRows = 10'000;

struct File {
  const table::Entry* entry;
  std::vector<CellKind> kinds;
  std::string bytes;
};

/// Decodes every cell as tightly as it can, and keeps only a sum.
uint32_t walk(const File& file) {
  const char* at = file.bytes.data();
  const char* end = at + file.bytes.size();
  uint32_t sum = 0;
  const auto next = [&] {
    int value = 0;
    at = readVarint(at, end, &value);
    sum += static_cast<uint32_t>(value);
    return value;
  };
  const int columns = next();
  const int rows = next();
  for (int i = 0; i < columns; ++i) {
    at += next();
    next();
  }
  for (int row = 0; row < rows; ++row) {
    for (const CellKind kind : file.kinds) {
      const int value = next();
      if (kind == CellKind::String) at += value;
    }
  }
  return sum;
}

double loadOverWalk(const std::vector<File>& files) {
  const double load = bench::instructionsPerCall(
      [&] {
        for (const File& file : files) file.entry->clear();
        for (const File& file : files) {
          if (!file.entry->loadData(file.bytes)) std::exit(EXIT_FAILURE);
        }
      },
      kTimes);
  const double plain = bench::instructionsPerCall(
      [&] {
        uint32_t sum = 0;
        for (const File& file : files) sum += walk(file);
        benchmark::DoNotOptimize(sum);
      },
      kTimes);
  return load / plain;
}

/// Rows whose keys are spread over the whole range of positive ints.
std::vector<CheckpointElement> scatteredRows(std::mt19937& random) {
  std::vector<CheckpointElement> rows(kScatteredRows);
  for (CheckpointElement& row : rows) {
    row.ID = static_cast<int>(random() >> 1);
    row.EXP3 = static_cast<int>(random() % 1000);
  }
  return rows;
}

double lookupOverHash(std::mt19937& random) {
  const CheckpointTable& table = *CheckpointTable::instance();
  std::unordered_map<int, CheckpointElement> hash;
  std::vector<int> ids;
  for (const CheckpointElement& row : table.getAllCheckpointElement()) {
    hash[row.ID] = row;
    ids.push_back(row.ID);
  }
  if (ids.empty()) std::exit(EXIT_FAILURE);
  std::vector<int> keys;
  for (size_t i = 0; i < std::max<size_t>(kLookups, ids.size()); ++i) {
    keys.push_back(ids[random() % ids.size()]);
  }

  const double lookup = bench::instructionsPerCall(
      [&] {
        int sum = 0;
        for (const int key : keys) sum += table.getCheckpointElement(key).EXP3;
        benchmark::DoNotOptimize(sum);
      },
      kTimes);
  const double find = bench::instructionsPerCall(
      [&] {
        int sum = 0;
        for (const int key : keys) sum += hash.find(key)->second.EXP3;
        benchmark::DoNotOptimize(sum);
      },
      kTimes);
  return lookup / find;
}

}  // namespace

int main(int, char** argv) {
  bench::runUnderCallgrind(argv);
  engine::Files::setSearchPaths({"content/table"});
  std::vector<File> files;
  for (const table::Entry& entry : table::catalogue()) {
    auto bytes = engine::Files::read(std::string(entry.stem) + ".bin");
    if (!bytes) return EXIT_FAILURE;
    std::vector<CellKind> kinds;
    for (const table::Column& column : entry.columns()) kinds.push_back(column.kind);
    files.push_back({&entry, std::move(kinds), std::move(*bytes)});
  }

  std::mt19937 random;
  bench::printFigure("table-load", loadOverWalk(files), kLoadLimit);
  bench::printFigure("table-lookup", lookupOverHash(random), kLookupLimit);
  CheckpointTable::instance()->assign(scatteredRows(random));
  bench::printFigure("table-lookup-scattered", lookupOverHash(random), kScatteredLookupLimit);
}
