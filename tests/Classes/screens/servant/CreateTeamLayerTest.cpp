/*
 * Drives the team screen by touch and checks both what it draws and what it sends. open() writes
 * the line-up into the player before the screen is created, drags then move servants between
 * slots, and save() closes the screen and reads back its request. slot() and the tests work on
 * m_screen, so open() has to come first.
 */
#include "Classes/screens/servant/CreateTeamLayer.h"

#include "cscommon/protocol/Requests.h"
#include "engine/armature/Armature.h"
#include "tests/Classes/ui/servant/ServantTest.h"

using namespace engine;
using testing::ElementsAre;

namespace {

class TeamScreen : public ServantTest {
 protected:
  void open(const LogicPlayer::LineUp& lineUp) {
    player().BaseLevel = 1;
    player().BattleArrayGroup[0].BattleChar = lineUp;
    m_screen = add(CreateTeamLayer::create());
  }

  // Slots count from 0 here and the widget names from 1, so slot(2) is dyimg_lineUp3.
  Vec2 slot(int index) const {
    return m_screen->find("dyimg_lineUp" + std::to_string(index + 1))->worldPosition();
  }

  CSBattleArrayWraper save() {
    tap("dybtn_close");
    return sent<CSBattleArrayWraper>(1);
  }

  CreateTeamLayer* m_screen = nullptr;
};

TEST_F(TeamScreen, ACancelledOrStrayDragPutsTheServantBack) {
  own(0, kCorin);
  open({0, -1, -1, -1, -1, -1, -1, -1, -1, -1});
  const Node* figure = m_screen->find("corin");
  const int restingZ = figure->z();

  input().touchBegan(slot(0));
  input().touchMoved(slot(2));
  EXPECT_EQ(figure->worldPosition(), slot(2));
  input().touchCancelled();
  EXPECT_EQ(figure->worldPosition(), slot(0));
  EXPECT_EQ(figure->z(), restingZ);
  EXPECT_EQ(m_screen->find("dyimg_lineUp3")->scale().x, 1);

  input().touchBegan(slot(0));
  input().touchMoved(slot(2));
  input().touchEnded({1000, 600});
  EXPECT_EQ(figure->worldPosition(), slot(0));
}

// Pack entry 7 has no model, yet its move from slot 1 to 5 must reach the request. CaptainIndex is
// the captain's slot, 3, and not its pack index, 0.
TEST_F(TeamScreen, TheCaptainsNewSlotIsSavedOnceAndAServantWithoutAModelIsKept) {
  own(0, kCorin);
  own(7, 12345);
  open({0, 7, -1, -1, -1, -1, -1, -1, -1, -1});
  drag(slot(1), slot(5));
  drag(slot(0), slot(3));

  const CSBattleArrayWraper request = save();
  EXPECT_EQ(request.CaptainIndex, 3);
  EXPECT_THAT(request.BattleCharIndex, ElementsAre(-1, -1, -1, 0, -1, 7, -1, -1, -1, -1));
  // A second tap must send nothing: the first save used number 1, so the next free number is still
  // 2.
  tap("dybtn_close");
  EXPECT_EQ(player().nextNetRequestSeqNum(), 2);
}

TEST_F(TeamScreen, AnEmptyTeamIsNotSent) {
  open({-1, -1, -1, -1, -1, -1, -1, -1, -1, -1});
  tap("dybtn_close");
  EXPECT_NE(m_screen->find("tiplayer.json"), nullptr);
  EXPECT_EQ(player().nextNetRequestSeqNum(), 1);
}

}  // namespace
