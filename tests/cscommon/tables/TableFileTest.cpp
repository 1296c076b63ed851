/*
 * Checks binary tables from the bottom up: single varints, then one table loaded from handwritten
 * bytes, then the loader over the sample's built files. The tables are singletons, so the tests
 * lean on the base fixture, which clears them before and after each test. It also routes file
 * reads to m_files and shown errors to m_shown, where tests plant bad content and read back
 * messages.
 */
#include <gmock/gmock.h>

#include <climits>

#include "cscommon/tables/CF_TableData.h"
#include "cscommon/tables/Cells.h"
#include "cscommon/tables/GeneralTables.h"
#include "cscommon/tables/ServantTables.h"
#include "cscommon/tables/SkillTables.h"
#include "tests/cscommon/tables/TablesTest.h"

namespace {

using namespace std::string_literals;
using testing::ElementsAre;
using testing::IsEmpty;

// Numbers are zigzag varints, so a small count is stored doubled: 6 stands for the 3 letters of
// JOB. The number after a name is 0 for the int column and 1 for the text column. The s suffix
// keeps the zero bytes, at which a plain literal would end.
const std::string kJobColumns = "\x06JOB\x00\x08ICON\x02"s;
// Two columns and three rows: 300 is "a", -1 is "", and 300 again is "abc".
const std::string kJobFile = "\x04\x06"s + kJobColumns +
                             "\xD8\x04\x02"
                             "a"
                             "\x01\x00"
                             "\xD8\x04\x06"
                             "abc"s;

TEST(Cells, ReadsZigZagVarintsOfUpToTenBytes) {
  // D7 04 gives 0x57 + 4 * 128 = 599, and an odd n stands for -(n + 1) / 2, hence -300. In the
  // last case the bytes from the sixth on carry only bits beyond an int's 32, which are dropped.
  const std::pair<std::string, int> cases[] = {
      {"\x00"s, 0},
      {"\x01", -1},
      {"\x7E", 63},
      {"\x80\x01", 64},
      {"\xD7\x04", -300},
      {"\xFE\xFF\xFF\xFF\x0F", INT_MAX},
      {"\xFF\xFF\xFF\xFF\x7F", INT_MIN},
      {"\x82" + std::string(4, '\x80') + std::string(4, '\xFF') + "\x7F", 1},
  };
  for (const auto& [bytes, expected] : cases) {
    const char* end = bytes.data() + bytes.size();
    int value = 7;
    // One byte short, the read must fail and leave value alone; 7 is none of the expected results,
    // so a stray write would show.
    EXPECT_EQ(readVarint(bytes.data(), end - 1, &value), nullptr) << expected;
    EXPECT_EQ(value, 7);
    EXPECT_EQ(readVarint(bytes.data(), end, &value), end) << expected;
    EXPECT_EQ(value, expected);
  }

  const std::string tooLong = std::string(10, '\x80') + '\0';
  int value = 0;
  EXPECT_EQ(readVarint(tooLong.data(), tooLong.data() + tooLong.size(), &value), nullptr);
}

class TableFile : public TablesTest {
 protected:
  JobTable& m_jobs = *JobTable::instance();
};

TEST_F(TableFile, LoadsInKeyOrderAndKeepsTheLastRowOfAKey) {
  ASSERT_TRUE(m_jobs.loadData(kJobFile));
  EXPECT_TRUE(m_jobs.loadData("a filled table reads no further file"));

  EXPECT_THAT(m_jobs.getAllJobElement(),
              ElementsAre(testing::FieldsAre(-1, "", true), testing::FieldsAre(300, "abc", true)));
  EXPECT_EQ(m_jobs.getJobElement(300).ICON, "abc");
  // A miss yields an element that equals the stored row -1 but for its last field, so only that
  // field tells them apart.
  EXPECT_THAT(m_jobs.getJobElement(299), testing::FieldsAre(-1, "", false));
  EXPECT_FALSE(m_jobs.isHasJobElement(301));
}

TEST_F(TableFile, RefusesAnUnfitFileWithItsMessageAndStaysEmpty) {
  const std::pair<std::string, std::string> cases[] = {
      {"\x06\x00"s + kJobColumns + "\x02X\x00"s, "job.csv中列数量与table.txt不匹配!"},
      {"\x04\x00\x06JOB\x00\x08Icon\x02"s, "job.csv中ICON不存在"},
      {"\x04\x01"s + kJobColumns, "job.bin 已损坏"},                                // -1 rows
      {"\x04\xFE\xFF\xFF\xFF\x0F"s + kJobColumns + "\x02\x00"s, "job.bin 已损坏"},  // 2^31 - 1 rows
      {"\x04\x02"s + kJobColumns + "\x02\x01", "job.bin 已损坏"},  // -1 bytes of text
  };
  for (const auto& [content, message] : cases) {
    // Three cases in a row expect the same message, so the table must be able to report anew after
    // this, while the repeated load below stays silent.
    m_jobs.assign({});
    m_shown.clear();
    EXPECT_FALSE(m_jobs.loadData(content));
    EXPECT_FALSE(m_jobs.loadData(content));
    EXPECT_THAT(m_shown, ElementsAre(message));
    EXPECT_THAT(m_jobs.getAllJobElement(), IsEmpty());
  }
}

TEST_F(TableFile, RefusesAFileCutAtAnyByte) {
  for (size_t length = 0; length < kJobFile.size(); ++length) {
    // A copy of just this length lets a memory checker catch a read past the cut, which inside
    // kJobFile would land on valid bytes.
    const std::vector<char> exactCopy(kJobFile.data(), kJobFile.data() + length);
    EXPECT_FALSE(m_jobs.loadData({exactCopy.data(), length})) << length;
    EXPECT_THAT(m_jobs.getAllJobElement(), IsEmpty());
  }
}

/// Serves the built sample world from memory, where a test can spoil it.
class TableLoader : public TablesTest {
 protected:
  TableLoader() {
    for (const table::Entry& entry : table::catalogue()) {
      const std::string path = "table/" + std::string(entry.stem) + ".bin";
      m_files[path] = m_realHost.readFile("content/" + path).value_or("");
    }
  }

  CF_TableData m_loader;
};

TEST_F(TableLoader, LoadsTheTextsAtStartUpAndTheRestLater) {
  EXPECT_EQ(table::catalogue().size(), 86u);
  ASSERT_TRUE(m_loader.loadTable_INIT("table"));
  EXPECT_TRUE(UITextTable::instance()->isHasUITextElement("que_ding"));
  EXPECT_THAT(HeroTable::instance()->getAllHeroElement(), IsEmpty());

  ASSERT_TRUE(m_loader.loadTables("table"));
  EXPECT_THAT(m_shown, IsEmpty());
  const ModelElement& model = ModelTable::instance()->getAllModelElement().at(0);
  EXPECT_THAT(model.HEAD, testing::StartsWith("headshow/"));
  EXPECT_THAT(model.SOUND, testing::StartsWith("sound/"));
  EXPECT_TRUE(NGbattleTable::instance()->isHasNGbattleElement(1));
}

TEST_F(TableLoader, StopsAtABadFileTellsOnceAndResumes) {
  std::string& file = m_files["table/optional.bin"];
  const std::string sound = file;
  // An empty file is reported as not found, one cut by a byte as damaged, and each is told once
  // over its three frames.
  for (const std::string& spoilt : {""s, sound.substr(0, sound.size() - 1)}) {
    file = spoilt;
    for (int frame = 0; frame < 3; ++frame) EXPECT_FALSE(m_loader.loadTables("table"));
    EXPECT_TRUE(HeroExpTable::instance()->isHasHeroExpElement(1)) << "the table before it";
    EXPECT_THAT(HeroTrainTable::instance()->getAllHeroTrainElement(), IsEmpty()) << "the next";
  }
  EXPECT_THAT(m_shown, ElementsAre("optional.bin 未找到", "optional.bin 已损坏"));

  file = sound;
  EXPECT_TRUE(m_loader.loadTables("table"));
  EXPECT_TRUE(OptionalTable::instance()->isHasOptionalElement(1));
}

}  // namespace
