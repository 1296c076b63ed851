/*
 * Checks how rank replies reach the screen that is set as active, and how the ladder list is
 * stored. Which callback a reply takes depends on the type asked last, which is state of the
 * module and not part of the reply.
 */
#include "Classes/modules/RankModule.h"

#include <gmock/gmock.h>

#include "cscommon/protocol/Requests.h"
#include "tests/Classes/player/PlayerTest.h"

namespace {

using testing::ElementsAre;

// Records the reply's type, negated for the cost list, so one vector shows both which callback ran
// and in what order.
struct Board : RankPage, std::enable_shared_from_this<Board> {
  void fetchInitCostRankList(const SCTop50ListReplyWraper& reply) override {
    heard.push_back(-reply.TopType);
  }
  void fetchInitAtkRankList(const SCTop50ListReplyWraper& reply) override {
    heard.push_back(reply.TopType);
  }
  std::vector<int> heard;
};

class RankModuleTest : public PlayerTest {
 protected:
  RankModuleTest() {
    // Builds the singleton anew in place, which clears the type asked last. The address stays the
    // same, so m_ranks stays valid.
    std::destroy_at(&m_ranks);
    std::construct_at(&m_ranks);
    m_ranks.initialize();
  }

  RankModule& m_ranks = *RankModule::instance();
};

TEST_F(RankModuleTest, ARepliedListGoesToTheTypeAskedLastWhileTheScreenLives) {
  auto board = std::make_shared<Board>();
  receive(SCTop50ListReplyWraper{.TopType = 2});
  m_ranks.setActiveLayer(board.get());
  receive(SCTop50ListReplyWraper{.TopType = 2});

  EXPECT_EQ(sent<CSTop50ListAskWraper>(m_ranks.Top50ListAsk(1)).TopType, 1);
  // Type 1 was asked, so this reply goes to the cost list as -2 although it names type 2. After
  // asking 2, the reply of type 1 goes to the attack list; type 3 has no callback.
  receive(SCTop50ListReplyWraper{.TopType = 2});
  m_ranks.Top50ListAsk(2);
  receive(SCTop50ListReplyWraper{.TopType = 1});
  m_ranks.Top50ListAsk(3);
  receive(SCTop50ListReplyWraper{.TopType = 3});
  EXPECT_THAT(board->heard, ElementsAre(-2, 1));

  m_ranks.Top50ListAsk(2);
  // The module still has this screen as its active one, so the reply must be dropped and not
  // delivered to a destroyed object.
  board.reset();
  receive(SCTop50ListReplyWraper{.TopType = 2});
  m_ranks.setActiveLayer(nullptr);
  receive(SCTop50ListReplyWraper{.TopType = 2});
}

TEST_F(RankModuleTest, TheLadderListIsReplacedByEachReplyAndKeptUntilCleared) {
  SCCompetitiveReplyWraper reply;
  reply.CompetitiveArray[0] = {.Nickname = "Ivo", .RankPos = 3, .PlayerId = 103};
  receive(reply);
  // The second reply replaces the first: the list holds 20 entries, not 40.
  receive(reply);
  ASSERT_EQ(m_ranks.getCompetitiveRankInfo().size(), 20);
  EXPECT_EQ(m_ranks.getCompetitiveRankInfo()[0].Nickname, "Ivo");
  EXPECT_EQ(m_ranks.getCompetitiveRankInfo()[1].PlayerId, -1);
  m_ranks.clearCompetitiveInfo();
  EXPECT_TRUE(m_ranks.getCompetitiveRankInfo().empty());
  EXPECT_GT(m_ranks.CompetitiveListAsk(), 0);
}

}  // namespace
