#include <cstdint>
#include <cstdlib>

#include "cscommon/base/Host.h"
#include "cscommon/lookups/CellMapTableUtil.h"
#include "cscommon/lookups/CheckpointTableUtil.h"
#include "cscommon/tables/Catalogue.h"
#include "tools/tablepack/TableWriter.h"

namespace {

/// As a whole file, and as the rows behind a sound header, which no mutation would find by itself.
void loadTable(const table::Entry& entry, int rowCount, std::string_view input) {
  if (entry.loadData(input)) return;
  entry.loadData(tablepack::TableWriter(entry.columns(), rowCount).bytes() + std::string(input));
}

void indexMaps() {
  const CellMapTableUtil maps;
  for (const CellMapElement& map : CellMapTable::instance()->getAllCellMapElement()) {
    for (int i = 0; i < maps.getMapMonsterSize(map.ID); ++i) {
      const MonsterIndex monster = maps.getMapMonsterCellIndex(map.ID, i);
      const int found = maps.getCellMonsterIndex(map.ID, monster.col, monster.row);
      if (found < 0 || found > i) std::abort();
    }
    maps.getTrialMapInfo(map.CHAPTER, map.POINT);
  }
}

void serveAsEveryFile(std::string_view content) {
  cscommon::host().readFile = [content](const std::string&) { return std::string(content); };
}

}  // namespace

/// The first byte picks a table and the second its number of rows. The whole input is also tried as
/// a tile map.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2) return 0;
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  cscommon::host().logError = [](std::string_view) {};
  cscommon::host().showError = [](std::string_view, std::string_view) {};

  const table::Entry& entry = table::catalogue()[data[0] % table::catalogue().size()];
  loadTable(entry, data[1] % 16, input.substr(2));
  serveAsEveryFile(R"(<map tilewidth="1" tileheight="1"><objectgroup name="obj1"/></map>)");
  indexMaps();
  const CheckpointTableUtil chapters;
  entry.clear();

  CellMapTable::instance()->assign({{.ID = 1}});
  serveAsEveryFile(input);
  indexMaps();
  CellMapTable::instance()->assign({});
  return 0;
}
