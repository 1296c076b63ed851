/*
 * Checks which stored broadcasts become notices, and how a fixed text is split.
 */
#include "Classes/screens/chat/Notice.h"

#include <gmock/gmock.h>

namespace {

TEST(Notice, TheBoardShowsThisServersRunningBroadcastsNewestFirst) {
  // Of seven records two remain: 1001 is later than 1000, and "7th" reads as 7. The last stored
  // comes first.
  constexpr std::string_view kStored =
      "x#1001#7#Old#first$"
      "x#1000#7#Ends now#no$"
      "x#2000#8#Other server#no$"
      "x#2000#7#Four fields$"
      "x#2000#7#Six#fields#no$"
      "x#soon#7#No number#no$$"
      "#2000s#7th#New#last";
  EXPECT_THAT(Notice::currentBroadcasts(kStored, 7, 1000),
              testing::ElementsAre(Notice{"New", "last"}, Notice{"Old", "first"}));
}

TEST(Notice, AFixedTextGivesItsFirstTwoLines) {
  // The separator is a written backslash and n.
  EXPECT_EQ(Notice::fromText(R"(Title\nContent\nMore)"), (Notice{"Title", "Content"}));
  EXPECT_EQ(Notice::fromText("Title"), (Notice{"Title", ""}));
  EXPECT_EQ(Notice::fromText(""), Notice{});
}

}  // namespace
