/*
 * Packs CSV text and loads the bytes with the game's own table classes, so writer and reader are
 * checked against each other. The last test checks that mistakes are reported with file, line and
 * column.
 */
#include "tools/tablepack/TablePacker.h"

#include <gmock/gmock.h>

#include "cscommon/tables/PlayerTables.h"
#include "cscommon/tables/ServantTables.h"

namespace {

using testing::FieldsAre;

// The columns come from the table class itself. One packer takes all the files, so their rows
// merge and their keys must differ across files too.
template <class Table>
std::string pack(const std::vector<tablepack::CsvFile>& files) {
  tablepack::TablePacker packer(Table::columns());
  for (const tablepack::CsvFile& file : files) packer.add(file);
  return packer.bytes();
}

TEST(TablePacker, MergesFilesWithQuotesCommentsAndEitherLineEnd) {
  JobTable jobs;
  ASSERT_TRUE(jobs.loadData(pack<JobTable>({
      {"a.csv",
       "\xEF\xBB\xBF# a \"comment\r\nJOB,ICON\r\n\r\n300,\"say \"\"hi\"\",\n# twice\"\r\n"},
      {"b.csv", "JOB,ICON\n-2147483648, 图 \n,\n# no line end"},
  })));
  // Rows come back in key order, not file order. Empty cells read as -1 and "", spaces are kept,
  // and a # within quotes starts no comment.
  EXPECT_THAT(jobs.getAllJobElement(),
              testing::ElementsAre(FieldsAre(-2147483648, " 图 ", true), FieldsAre(-1, "", true),
                                   FieldsAre(300, "say \"hi\",\n# twice", true)));
}

TEST(TablePacker, KeepsBothColumnsOfOneName) {
  MasterTable levels;
  ASSERT_TRUE(levels.loadData(pack<MasterTable>(
      {{"master.csv",
        "LV,EXP,PHY,REPLY1,REPLY2,NUM,DEP,ALT,SKILL,SIGN,FIREND,FETCHPHY,GIVEPHY,PHY\n"
        "1,,60,,,,,,,,,,,5"}})));
  // PHY heads both the third and the fourteenth column, so cells must be matched by position, not
  // by name.
  EXPECT_EQ(levels.getMasterElement(1).PHY, 60);
  EXPECT_EQ(levels.getMasterElement(1).PHYAgain, 5);
}

TEST(TablePacker, SaysWhereAMistakeIs) {
  const std::pair<std::string, std::string> cases[] = {
      {"# nothing\n", "b.csv:1: the line of column names is missing"},
      {"JOB,Icon\n", "b.csv:1: column 2 must be named \"ICON\", not \"Icon\""},
      {"JOB\n", "b.csv:1: 1 cells for 2 columns"},
      {"JOB,ICON\n2,\"x\ny\"\n3,x,y\n", "b.csv:4: 3 cells for 2 columns"},
      {"JOB,ICON\n\n2.5,x\n", "b.csv:3: column 1 (JOB): \"2.5\" is not a 32-bit integer"},
      {"JOB,ICON\n2147483648,x", "b.csv:2: column 1 (JOB): \"2147483648\" is not"},
      {"JOB,ICON\n2,\"x\n3,y\n", "b.csv:2: a quote is never closed"},
      {"JOB,ICON\n2,\"x\"y\n", "b.csv:2: column 2: quote the whole cell"},
      {"JOB,ICON\n2,x\n1,y\n", "b.csv:3: the key \"1\" is already at a.csv:2"},
  };
  for (const auto& [text, message] : cases) {
    const std::vector<tablepack::CsvFile> files = {{"a.csv", "JOB,ICON\n1,x\n"}, {"b.csv", text}};
    EXPECT_THAT([&] { pack<JobTable>(files); },
                testing::ThrowsMessage<tablepack::SourceError>(testing::StartsWith(message)));
  }
}

}  // namespace
