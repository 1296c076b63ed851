/*
 * Checks how a chat line is sorted, whether it concerns the player, and how its text is made. The
 * functions of ChatLines are handed a message and draw on the player's id and the text and
 * announcement tables, which each test fills first.
 */
#include "Classes/modules/ChatLines.h"

#include <gmock/gmock.h>

#include "cscommon/tables/ShopTables.h"
#include "tests/Classes/player/PlayerTest.h"

namespace {

using ChatLines::Kind;

class Lines : public PlayerTest {};

TEST_F(Lines, AChannelNamesTheKindAndAnyOtherReceiverMakesALinePrivate) {
  // Receivers 1 to 5 are channels; 123 is none of them and so is read as a player.
  const std::pair<int64_t, Kind> cases[] = {{1, Kind::World},     {2, Kind::Corps},
                                            {3, Kind::System},    {4, Kind::Private},
                                            {5, Kind::Broadcast}, {123, Kind::Private}};
  for (const auto& [to, kind] : cases) {
    EXPECT_EQ(ChatLines::kindOf({.ToPlayer = to}), kind) << to;
  }
  player().BaseId = 77;
  EXPECT_TRUE(ChatLines::concernsPlayer({.FromPlayer = 77, .ToPlayer = 5}));
  EXPECT_TRUE(ChatLines::concernsPlayer({.FromPlayer = 9, .ToPlayer = 77}));
  EXPECT_FALSE(ChatLines::concernsPlayer({.FromPlayer = 9, .ToPlayer = 10}));
}

TEST_F(Lines, ANoticePatternIsFilledAsTextAndTheAnnouncementsGoRound) {
  UITextTable::instance()->assign({{.ID = "note", .SCRIPT = "%s found %s"}});
  const SCTalkWraper notice{.IsEgg = 11, .TableId = "note", .PlayerName = "A %n", .ServantId = 5};
  // The "%n" in the name must come through as plain text and not act as a format directive. The
  // second %s has no servant name to show and is left empty.
  EXPECT_EQ(ChatLines::systemText(notice), "A %n found ");
  EXPECT_EQ(ChatLines::systemText({.Msg = "plain"}), "plain");

  AnnouncementTable::instance()->assign({{.ANNOUNCEMENTID = 1}, {.ANNOUNCEMENTID = 2}});
  EXPECT_EQ(ChatLines::announcementKey(2), 2);
  // With two announcements, number 3 starts again at 1.
  EXPECT_EQ(ChatLines::announcementKey(3), 1);
}

}  // namespace
