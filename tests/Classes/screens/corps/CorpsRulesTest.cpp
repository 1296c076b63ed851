/*
 * Pins the arithmetic and permissions behind the corps screens at the values where results change:
 * text with blanks, page and day counts, the shop's countdown, the actions a job allows and the
 * figures drawn from a level row. The tests call plain functions with fixed times instead of a
 * clock. Those that need table data get it through the fixture.
 */
#include "Classes/screens/corps/CorpsRules.h"

#include <gtest/gtest.h>

#include "Classes/screens/corps/CorpsLook.h"
#include "cscommon/lookups/UITextTableUtil.h"
#include "cscommon/tables/SocialTables.h"
#include "tests/cscommon/tables/TablesTest.h"

namespace {

using namespace CorpsRules;

class CorpsRulesTest : public TablesTest {};

TEST_F(CorpsRulesTest, ABlankFailsANameAfterAnyCharacter) {
  // Characters of one, two, three and four bytes are covered, as a scan that stepped wrongly over
  // a long one could miss the blank behind it or find one that is not there.
  const std::pair<std::string_view, bool> kNames[] = {{"Oak", false},
                                                      {"a b", true},
                                                      {"Ä b", true},
                                                      {"\xF0\x9F\x90\x89 x", true},
                                                      {"\xE6\x9D\xBE\xE6\x9E\x97", false},
                                                      {"end ", true},
                                                      {"\xF0\x9F\x90\x89\xF0\x9F\x90\x89 ", true}};
  for (const auto& [name, blank] : kNames) EXPECT_EQ(hasBlank(name), blank) << name;
}

TEST_F(CorpsRulesTest, PagesAndDaysRoundAsTheServerCounts) {
  // A partly filled page counts as a page: 11 corps at five per page need 3 pages and 10 need 2.
  // Zero and negative totals give no page.
  EXPECT_EQ(pageCount(11, kCorpsPerPage), 3);
  EXPECT_EQ(pageCount(10, kCorpsPerPage), 2);
  EXPECT_EQ(pageCount(0, kCorpsPerPage), 0);
  EXPECT_EQ(pageCount(-3, kCorpsPerPage), 0);
  EXPECT_EQ(pageCount(7, kMembersPerPage), 3);

  constexpr int kNow = 10 * kSecondsPerDay;
  // Membership counts the first day as 1 and reaches 2 after exactly 86400 seconds. Time offline
  // counts full days only, so one hour is 0.
  EXPECT_EQ(daysInCorps(kNow, kNow - kSecondsPerDay + 1), 1);
  EXPECT_EQ(daysInCorps(kNow, kNow - kSecondsPerDay), 2);
  EXPECT_EQ(daysOffline(kNow, kNow - 3600), 0);
  EXPECT_EQ(daysOffline(kNow, kNow - 3 * kSecondsPerDay), 3);
}

TEST_F(CorpsRulesTest, TheShopCountsDownToMidnight) {
  // A multiple of 86400, hence midnight UTC. At 86340 seconds into the day 60 remain, shown as
  // "0:01": minutes are padded to two digits, hours are not. Midnight itself shows a full "24:00".
  constexpr int kDay = 86400 * 20000;
  EXPECT_EQ(timeToRefresh(kDay + 3600), "23:00");
  EXPECT_EQ(timeToRefresh(kDay + 86340), "0:01");
  EXPECT_EQ(timeToRefresh(kDay), "24:00");
  EXPECT_EQ(timeToRefresh(kDay + 86400 - 5 * 3600 - 7 * 60), "5:07");
}

TEST_F(CorpsRulesTest, AJoinDateIsAUtcMonthAndDay) {
  EXPECT_EQ(joinDate(0),
            "1" + UITextTableUtil::getText("yue") + "1" + UITextTableUtil::getText("ri"));
}

TEST_F(CorpsRulesTest, TheActionsFollowTheJobs) {
  const struct {
    int own;
    std::vector<int> ticked;
    bool ownTicked;
    Actions actions;
  } kCases[] = {
      {kCommander, {}, false, {}},
      {kCommander, {kMember}, false, {.kick = true, .setVice = true, .addFriend = true}},
      {kCommander, {kViceCommander}, false, {.kick = true, .removeVice = true, .addFriend = true}},
      {kCommander, {kCommander}, true, {.removeVice = false}},
      {kViceCommander, {kMember}, false, {.kick = true, .addFriend = true, .leave = true}},
      {kViceCommander, {kMember, kViceCommander}, false, {.addFriend = true, .leave = true}},
      {kMember, {kCommander}, false, {.addFriend = true, .leave = true}},
  };
  for (const auto& [own, ticked, ownTicked, actions] : kCases) {
    EXPECT_EQ(actionsFor(own, ticked, ownTicked), actions) << own << " " << ticked.size();
  }
}

TEST_F(CorpsRulesTest, TheLookNeedsALevelRowWithExperience) {
  JtTable::instance()->assign(
      {{.LEVEL = 2, .EXP = 3, .MEMBER = 25}, {.LEVEL = 3, .EXP = 0, .MEMBER = 30}});
  // One of the 3 experience points the level needs is 33.3 percent, which both precisions show as
  // 33.
  const CorpsLook second{.level = 2, .exp = 1, .members = 4};
  EXPECT_EQ(second.expPercent(CorpsLook::Precision::Double), 33);
  EXPECT_EQ(second.expPercent(CorpsLook::Precision::Single), 33);
  EXPECT_EQ(second.memberCount(), "4/25");
  EXPECT_EQ(second.emblem(), "corpsystem/ic2.png");
  // Level 3 has a row whose EXP is 0, and the result is 0 instead of a division by it. Level 11
  // has no row, so its member limit reads -1.
  EXPECT_EQ((CorpsLook{.level = 3, .exp = 9}.expPercent(CorpsLook::Precision::Double)), 0);
  EXPECT_EQ((CorpsLook{.level = 11, .members = 2}.memberCount()), "2/-1");
  EXPECT_EQ(CorpsLook{.level = 0}.emblem(), "");
}

}  // namespace
