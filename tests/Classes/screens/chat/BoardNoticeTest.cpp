/*
 * Checks how stored broadcasts and fixed texts become a board's title and content.
 */
#include "Classes/screens/chat/BoardNotice.h"

#include <gmock/gmock.h>

namespace {

TEST(BoardNotice, TheBoardShowsThisServersRunningBroadcastsNewestFirst) {
  // A record needs exactly five fields. An end equal to the time 1000 is over, and "2000s" counts
  // as 2000.
  constexpr std::string_view kStored =
      "x#1001#7#Old#first$"
      "x#1000#7#Ends now#no$"
      "x#2000#8#Other server#no$"
      "x#2000#7#Four fields$"
      "x#2000#7#Six#fields#no$"
      "x#soon#7#No number#no$$"
      "#2000s#7th#New#last";
  EXPECT_THAT(BoardNotice::currentBroadcasts(kStored, 7, 1000),
              testing::ElementsAre(BoardNotice{"New", "last"}, BoardNotice{"Old", "first"}));
}

TEST(BoardNotice, AFixedTextGivesItsFirstTwoLines) {
  // The raw string holds a backslash and an n, not a line break.
  EXPECT_EQ(BoardNotice::fromText(R"(Title\nContent\nMore)"), (BoardNotice{"Title", "Content"}));
  EXPECT_EQ(BoardNotice::fromText("Title"), (BoardNotice{"Title", ""}));
  EXPECT_EQ(BoardNotice::fromText(""), BoardNotice{});
}

}  // namespace
