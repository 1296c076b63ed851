/*
 * Fills tables with a few rows and checks the helpers that read them, from texts, prices and
 * skills to nicknames and banned words. Some helpers are static and read the tables at the call;
 * others are objects that the tests create after the tables are filled. The rows are chosen to
 * tell neighbouring columns, duplicate keys and ids without a row apart.
 */
#include <gmock/gmock.h>

#include <climits>
#include <set>

#include "cscommon/lookups/DanTableUtil.h"
#include "cscommon/lookups/FightTableUtil.h"
#include "cscommon/lookups/PriceTableUtil.h"
#include "cscommon/lookups/RandomNickname.h"
#include "cscommon/lookups/SensitiveWords.h"
#include "cscommon/lookups/TableUtil.h"
#include "cscommon/lookups/UITextTableUtil.h"
#include "cscommon/lookups/VipTableUtil.h"
#include "cscommon/tables/GeneralTables.h"
#include "cscommon/tables/ItemTables.h"
#include "cscommon/tables/PlayerTables.h"
#include "cscommon/tables/ServantTables.h"
#include "cscommon/tables/ShopTables.h"
#include "tests/cscommon/tables/TablesTest.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Lookups = TablesTest;

TEST_F(Lookups, TextsAreFormattedOnlyWhenGivenArguments) {
  // The two keys differ only in case, and each is matched exactly.
  UITextTable::instance()->assign({{"rate", "%d%%"}, {"Rate", "other"}});
  EXPECT_EQ(UITextTableUtil::getText("rate"), "%d%%");
  EXPECT_EQ(UITextTableUtil::getText("rate", 13), "13%");
  EXPECT_EQ(UITextTableUtil::getText("RATE", 13), "");
}

TEST_F(Lookups, StaminaWindowsHoldTheirFirstHourButNotTheirLast) {
  DailyPhysicalTable::instance()->assign({{1, 12, 14}, {2, 18, 20}});
  // Each case holds the hour, the open window and the next one, with -1 for none open. At 14
  // window 1 has closed and 2 is next; at 19 window 2 is open and the next is 1 again.
  const int cases[][3] = {{11, -1, 1}, {12, 1, 2}, {14, -1, 2}, {19, 2, 1}};
  for (const auto& [hour, open, next] : cases) {
    EXPECT_EQ(TableUtil::getDaliyFetchPhyLeve(hour), open) << hour;
    EXPECT_EQ(TableUtil::getDailyFetchPhyNextLevel(hour), next) << hour;
  }
}

TEST_F(Lookups, SettingsLimitsAndPricesComeFromTheRightCells) {
  OptionalTable::instance()->assign({{.NUMBER = 27, .VALUE = 500}});
  EXPECT_EQ(TableUtil::getOptionalConfig(Option::CorpsFoundingPrice), 500);
  EXPECT_EQ(TableUtil::getOptionalConfig(28), 0);
  EXPECT_EQ(TableUtil::getFamilyPropertyAddtional(9, 1), 0);

  // Column n holds n for level 3, so a lookup in the wrong column shows at once. Types 0 and 14
  // lie just outside the columns.
  VIPTable::instance()->assign({{3, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}});
  for (int type = 0; type <= 14; ++type) {
    EXPECT_EQ(VipTableUtil::getVipConfig(type, 3), type == 0 || type == 14 ? -1 : type);
    EXPECT_EQ(VipTableUtil::getVipConfig(type, 4), -1);
  }

  // Kinds 1, 2 and 3 read rows 7, 8 and 10, so the ids do not simply follow the kinds.
  PriceTable::instance()->assign({{.ID = 7, .NUMBER = 71, .LIMIT = 72, .COUNT = 73},
                                  {.ID = 8, .NUMBER = 81, .LIMIT = 82, .COUNT = 83},
                                  {.ID = 10, .NUMBER = 11, .LIMIT = 12, .COUNT = 13}});
  // The fourth term equals COUNT for kinds 1 and 2 but is 100 for kind 3, whose COUNT is 13.
  const std::vector<int> terms[] = {
      {0, 0, 0, 0}, {71, 72, 73, 73}, {81, 82, 83, 83}, {11, 12, 13, 100}, {0, 0, 0, 0}};
  for (int kind = 0; kind <= 4; ++kind) {
    EXPECT_THAT(terms[kind], ElementsAre(PriceTableUtil::getCorpsContributePrice(kind),
                                         PriceTableUtil::getCorpsContributeLimitTimes(kind),
                                         PriceTableUtil::getCorpsContributeGet(kind),
                                         PriceTableUtil::getCorpsContributePoint(kind)));
  }
}

TEST_F(Lookups, SkillsAreJoinedAndFoundByClassAndLevel) {
  // With no skills there is no smallest key to fall back on, so the result is -1.
  EXPECT_EQ(SkillTableUtil().getSkillIDByKey("11"), -1);
  SkillTable::instance()->assign({{.ID = 1, .CLASS = 1, .LV = 11, .BUFF = 50, .SON = 4},
                                  {.ID = 2, .CLASS = 11, .LV = 1, .SON = 99},
                                  {.ID = 3, .CLASS = 11, .LV = 1},
                                  {.ID = 4, .CLASS = 10, .LV = 2, .SON = 4}});
  BuffTable::instance()->assign({{.ID = 50, .MUN = 7}});
  HeroskillTable::instance()->assign({{.SKILLID = 1, .ATKNUM = 3}});
  const SkillTableUtil skills;

  EXPECT_EQ(skills.getSkillInfo(1).buff.MUN, 7);
  EXPECT_EQ(skills.getSkillInfo(1).animation.ATKNUM, 3);
  // The son is the very entry that getSkillInfo returns, not a copy. Skill 4 is its own son, so
  // code that follows sons needs a stop; a son without a row is null.
  EXPECT_EQ(skills.getSkillInfo(1).son, &skills.getSkillInfo(4));
  EXPECT_EQ(skills.getSkillInfo(4).son, &skills.getSkillInfo(4));
  EXPECT_EQ(skills.getSkillInfo(2).son, nullptr);
  EXPECT_EQ(skills.getSkillInfo(99).skill.ID, -1);

  EXPECT_EQ(skills.getSkillIDByKey(SkillTableUtil::makeKey(11, 1)), 1) << "the first of \"111\"";
  EXPECT_EQ(skills.getSkillIDByKey("112"), 4) << "the smallest key, \"102\"";
  // Class and level are compared separately here, so class 11 at level 1 is not confused with
  // class 1 at level 11, as it is with the joined key.
  EXPECT_EQ(skills.getSkillByClassLevel(11, 1), 3);
  EXPECT_EQ(skills.getSkillByClassLevel(11, 2), -1);
}

TEST_F(Lookups, DamageRatesAreReorderedFromTheFileToTheColours) {
  // The file's columns are for colours 1, 3 and 2: 90, 120, 110 become 90, 110, 120. Rows -1 and 4
  // are no colours and must leave the default of 100 in place.
  DmgrateTable::instance()->assign({{-1, 1, 1, 1}, {2, 90, 120, 110}, {4, 1, 1, 1}});
  const DmgrateTableUtil rates;
  const int ofBlue[] = {100, 100, 90, 110, 120, 100};
  for (int target = -1; target <= 4; ++target) {
    EXPECT_EQ(rates.getRate(2, target), ofBlue[target + 1]);
    for (const int other : {-1, 0, 3, 4}) EXPECT_EQ(rates.getRate(other, target), 100);
  }
}

TEST_F(Lookups, FightPowerIsTruncatedForEachServant) {
  const PBPlayerServantCoreWraper servant{.IdType = 1, .Life = 1003};
  // The two servants of IdType 1 give 250 each, and the one between them, with no IdType set, adds
  // nothing. Cutting off fractions only after adding could give a different sum.
  EXPECT_EQ(FightTableUtil::getFightPower(FightPowerParam{{servant, {.Life = 400}, servant}}), 500);
}

TEST_F(Lookups, CheckpointsStandAtTheirNumberInTheChapter) {
  CheckpointTable::instance()->assign({
      {.ID = 101, .CHAPTER = 1, .POINT = 1},
      {.ID = 102, .CHAPTER = 1, .POINT = 3},
      {.ID = 103, .CHAPTER = 1, .POINT = 3, .FORMATION21 = 7, .FORMATION20 = 8, .SIGN24 = 9},
      {.ID = 104, .CHAPTER = 1, .POINT = -2},
      {.ID = 105, .CHAPTER = 1, .POINT = INT_MAX},
  });
  const CheckpointTableUtil chapters;

  std::vector<int> ids;
  for (const CheckpointElement& row : chapters.getChapterAllSection(1)) ids.push_back(row.ID);
  // The position in the list is the POINT, so 0 and 2 hold fillers with ID -1. Of the two rows for
  // point 3 the later one stays, and points such as -2 or INT_MAX are dropped instead of sizing
  // the list.
  EXPECT_THAT(ids, ElementsAre(-1, 101, -1, 103));
  EXPECT_THAT(chapters.getChapterAllSection(2), IsEmpty());
  for (const int point : {-2, 2, 4}) EXPECT_FALSE(chapters.getChapter(1, point).valid);

  const CheckpointElement& row = chapters.getChapter(1, 3);
  // The column ending in 0 is the tenth place of the group, so FORMATION21 comes first and
  // FORMATION20 last.
  EXPECT_THAT(chapters.getMonsterGroup(row, 2), ElementsAre(7, -1, -1, -1, -1, -1, -1, -1, -1, 8));
  EXPECT_THAT(chapters.getMonsterGroupGesture(row, 2), ElementsAre(-1, -1, -1, 9));
  EXPECT_THAT(chapters.getMonsterGroup(row, 4), IsEmpty());
}

TEST_F(Lookups, DanLevelsOwnTheirChallengeMaps) {
  EXPECT_EQ(DanTableUtil::getMaxLevel(), 1);
  DanTable::instance()->assign(
      {{2, "", "", 0, 0, 0, 0, 21, 22, 23, 24, 25, 26}, {.ID = 5, .DEKARON1 = 24}});
  EXPECT_EQ(DanTableUtil::getMaxLevel(), 5);
  EXPECT_EQ(DanTableUtil::getDanLevelByMapID(23), 2);
  // Both rows list map 24, and the later one, level 5, owns it.
  EXPECT_EQ(DanTableUtil::getDanLevelByMapID(24), 5);
  EXPECT_EQ(DanTableUtil::getDanLevelByMapID(27), 0);
  EXPECT_EQ(DanTableUtil::getRandomChallengeMap(3), -1);

  // A fixed seed makes the hundred draws the same in each run, and the set drops repeats and sorts
  // them.
  srand48(1);
  std::set<int> drawn;
  for (int i = 0; i < 100; ++i) drawn.insert(DanTableUtil::getRandomChallengeMap(2));
  EXPECT_THAT(drawn, ElementsAre(21, 22, 23, 24, 25, 26));
}

TEST_F(Lookups, NicknamesStayWithinTheRangeOfTheGender) {
  EXPECT_EQ(kFamilyNames.pick(0), 274);
  // The lowest and highest draws land on the first and last family name, so no draw can leave the
  // range.
  EXPECT_EQ(kFamilyNames.pick(INT_MAX), 370);

  std::vector<NameGeneratorElement> parts;
  for (int id = 1; id <= 370; ++id) {
    // The text tells which range an id came from: 1 to 148, 149 to 271, or above.
    parts.push_back({id, id <= 148 ? "Bo" : id <= 271 ? "Ann" : "Lee"});
  }
  NameGeneratorTable::instance()->assign(parts);
  familyTable::instance()->assign({{.family_id = 1, .hero_id = 2}});
  HeroTable::instance()->assign({{.ID = 2, .MODEL = 3}});
  ModelTable::instance()->assign({{.ID = 3, .gender = 1}});
  EXPECT_EQ(randomNickname(1), "LeeAnn");
  // Family -1 has no row, so no hero, model or gender is found and the name comes from the first
  // range.
  EXPECT_EQ(randomNickname(-1), "LeeBo");
}

TEST_F(Lookups, BannedWordsAreMaskedAfterAnyCharacter) {
  SensitiveWordsTable::instance()->assign(
      {{1, "abc"}, {2, "ab"}, {3, "fool"}, {4, "笨蛋"}, {5, ""}, {6, "é"}});
  SensitiveWords filter;
  // Until createMaps has run, nothing is masked.
  EXPECT_EQ(filter.dealStrings("fool"), "fool");
  filter.createMaps();

  // A match ends at the shortest word, so "ab" leaves the c of "abc". The mask has one star a byte
  // but at most three. A character cut short is kept, and matching goes on after it. One literal
  // is split because the f of "fool" would otherwise be read as part of the hex escape.
  const std::pair<std::string, std::string> cases[] = {
      {"xabcx", "x**cx"},
      {"a fool", "a ***"},
      {"你是笨蛋吗", "你是***吗"},
      {"foo 笨", "foo 笨"},
      {"ñfool", "ñ***"},
      {"😀fool", "😀***"},
      {"café", "caf**"},
      {"\xE7"
       "fool",
       "\xE7***"},
      {"ab\xE7\xAC", "**\xE7\xAC"},
  };
  for (const auto& [typed, masked] : cases) EXPECT_EQ(filter.dealStrings(typed), masked);

  std::string text = "a fool笨蛋!";
  filter.dealStrings2(text);
  // This variant has no limit of three stars: 4 bytes for "fool" and 6 for the two Chinese
  // characters make ten.
  EXPECT_EQ(text, "a **********!");
}

}  // namespace
