/*
 * Points the file reader of cscommon at the built world and then loads the tables, so the reader
 * must be set first. A failed load ends the setup at once.
 */
#include "tests/content/SampleWorld.h"

#include <fstream>
#include <iterator>

#include "cscommon/base/Host.h"
#include "cscommon/tables/CF_TableData.h"

void SampleWorld::SetUpTestSuite() {
  cscommon::host().readFile = [](const std::string& path) { return read(kFolder / path); };
  ASSERT_TRUE(CF_TableData::instance()->loadTable_INIT("table"));
  ASSERT_TRUE(CF_TableData::instance()->loadTables("table"));
}

std::string SampleWorld::read(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), {}};
}
