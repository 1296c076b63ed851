/*
 * Drives the player module from both sides: its request methods, whose messages are read back at
 * the loopback server, and the server's messages, which are fed to the dispatcher and end up in
 * pop methods, signals or the frontend. Accepted requests also change the local player at once,
 * before an answer, so many tests compare the sent message and the player's state together.
 * Requests that the module refuses must leave no wait behind.
 */
#include <gmock/gmock.h>

#include "Classes/framework/Signal.h"
#include "cscommon/protocol/Progress.h"
#include "cscommon/protocol/Requests.h"
#include "tests/Classes/player/PlayerTest.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

class PlayerModuleTest : public PlayerTest {
 protected:
  // Has to run after the base constructor, which rebuilt the module and emptied the dispatcher;
  // without it the replies triggered below would find no handler.
  PlayerModuleTest() { m_module.initialize(); }

  PlayerModule& m_module = *PlayerModule::instance();
};

TEST_F(PlayerModuleTest, LineUpsAreSentAndKeptAtTheirFullLength) {
  const std::vector<int> three = {4, 5, 6};
  const std::vector<int> six = {1, 2, 3, 4, 5, 6};
  const auto runes = sent<CSBattleRuneWraper>(m_module.setBattleRune(1, six));
  const auto lineUp = sent<CSBattleArrayWraper>(m_module.setBattleArray(1, 2, three));

  // Six runes are cut to the four places, and three servants are padded with -1 to ten. The later
  // line-up request must keep the runes stored before it.
  const PBBattleArrayWraper expected{2, {4, 5, 6, -1, -1, -1, -1, -1, -1, -1}, {1, 2, 3, 4}};
  EXPECT_EQ(runes, (CSBattleRuneWraper{1, expected.BattleRune}));
  EXPECT_EQ(lineUp, (CSBattleArrayWraper{1, 2, expected.BattleChar}));
  EXPECT_EQ(player().getBattleArrayGroup(1), expected);
  EXPECT_THAT(player().getLockedServant(), ElementsAre(4, 5, 6));
}

TEST_F(PlayerModuleTest, APassedCheckpointIsMarkedBeforeTheServerAnswers) {
  // A star grade of 0 is refused, and the player's progress stays untouched.
  EXPECT_EQ(m_module.requestMainTaskFinish(1, 1, 0, -1), PlayerModule::kNotSent);
  EXPECT_EQ(player().TaskState, "");

  // Beyond 32 bits, with the low half's sign bit set: neither half may be lost.
  constexpr int64_t kAssist = 0x1'8000'0000;
  EXPECT_EQ(sent<CSMainTaskFinishWraper>(m_module.requestMainTaskFinish(1, 3, 2, kAssist)),
            (CSMainTaskFinishWraper{1, 3, kAssist, 2}));
  // The sweep converts its arguments: 3, 4, 0 goes out as chapter 2, section 1, grade 1, which is
  // also what gets marked.
  EXPECT_EQ(sent<CSMainTaskSweepWraper>(m_module.requestMainTaskSweep(3, 4, 0, kAssist)),
            (CSMainTaskSweepWraper{2, 1, kAssist, 1}));
  EXPECT_TRUE(player().isMainTaskFinish(1, 3, 2));
  EXPECT_TRUE(player().isMainTaskFinish(2, 1, 1));
  // The refused request used no number, so the two that were sent are 1 and 2.
  EXPECT_THAT(m_frontend.waits, ElementsAre(1, 2));
}

TEST_F(PlayerModuleTest, CheckpointsOpenInOrderAndGradesByChapter) {
  CheckpointTable::instance()->assign({{.ID = 101, .CHAPTER = 1, .POINT = 1},
                                       {.ID = 102, .CHAPTER = 1, .POINT = 2},
                                       {.ID = 201, .CHAPTER = 2, .POINT = 1}});
  reindex();
  const auto open = [this] {
    std::vector<int> codes;
    // Codes with zeros or without a table row are tried as well, so the lists below also prove
    // what stays closed.
    for (int code = 0; code < 400; ++code) {
      if (m_module.canChanllengeMainTask(code / 100, code / 10 % 10, code % 10))
        codes.push_back(code);
    }
    return codes;
  };

  // The digits are the chapter, the section and the star grade.
  EXPECT_THAT(open(), ElementsAre(111));
  Progress::markPassed(player().TaskState, 1, 1, 1);
  EXPECT_THAT(open(), ElementsAre(111, 121));
  // For grade 0 the answer is already true for a section that is open but not yet passed.
  EXPECT_TRUE(player().isMainTaskFinish(1, 2, 0));
  EXPECT_FALSE(player().isMainTaskFinish(2, 1, 0));
  Progress::markPassed(player().TaskState, 1, 2, 1);
  // Passing 121, the last row of chapter 1, opens grade 2 from its first section (112) and the
  // next chapter (211). 131 is open too, although the table has no such point.
  EXPECT_THAT(open(), ElementsAre(111, 112, 121, 131, 211));
}

TEST_F(PlayerModuleTest, AGuideStepIsStoredAndSent) {
  EXPECT_EQ(sent<CSGuideStepFinishWraper>(m_module.requestSetGuideStepFinish(2, 3)),
            (CSGuideStepFinishWraper{2, 3}));
  // 768 is 3 * 256: step 3 in the second byte of the first element.
  EXPECT_EQ(player().GuideStepArray[0], 768);
  EXPECT_TRUE(m_module.requestIsGuideStepFinish(2, 3));
  EXPECT_FALSE(m_module.requestIsGuideStepFinish(2, 4));
  // Module 0 is sent like any other.
  EXPECT_EQ(sent<CSGuideStepFinishWraper>(m_module.requestSetGuideStepFinish(0, 1)).Module, 0);
}

TEST_F(PlayerModuleTest, RequestsThatCannotSucceedAreNotSent) {
  EXPECT_EQ(m_module.requestRenameNickName("", 2), -1);
  // A name may have 21 characters; 22 are refused, as is an empty name.
  EXPECT_EQ(m_module.requestRenameNickName(std::string(22, 'a'), 2), -1);
  EXPECT_EQ(m_module.requestFetMainTaskPrize(), PlayerModule::kNotSent);
  // `Family` changes only with a request that is sent, as the last line shows.
  EXPECT_EQ(player().Family, 0);
  EXPECT_THAT(m_frontend.waits, IsEmpty());

  const std::string longest(21, 'a');
  EXPECT_EQ(sent<CSRenameNicknameWraper>(m_module.requestRenameNickName(longest, 2)),
            (CSRenameNicknameWraper{longest, 0, 2}));
  EXPECT_EQ(player().Family, 2);
}

TEST_F(PlayerModuleTest, AnswersAreHandedOutOnceAndInOrder) {
  receive(SCNoticeMainTaskPrizeWraper{{.Exp = 1}});
  receive(SCNoticeMainTaskPrizeWraper{{.Exp = 2}});
  receive(SCRenameDuplicateWraper{.Result = 2});
  receive(SCAppleChargeResultWraper{.Result = 1});

  std::vector<int> experience;
  for (PBBattlePrizeWraper prize; m_module.popMainTaskPrize(prize);)
    experience.push_back(prize.Exp);
  EXPECT_THAT(experience, ElementsAre(1, 2));
  // The pop also clears the result, so the second call reports that no answer is there.
  EXPECT_EQ(m_module.popRenameResult(), PlayerModule::kRenameTaken);
  EXPECT_EQ(m_module.popRenameResult(), PlayerModule::kRenameUnanswered);
  EXPECT_EQ(m_module.popAppleChargeResult(), 1);
  EXPECT_EQ(m_module.popAppleChargeResult(), -1);
}

TEST_F(PlayerModuleTest, NoticesAndSyncedListsReachTheirListeners) {
  // Notes the signal with its value, so one list shows both what was heard and in which order.
  struct Listener {
    int hear(uint16_t signal, int value) {
      heard.emplace_back(signal, value);
      return 0;
    }
    std::vector<std::pair<int, int>> heard;
  } listener;
  for (const int signal : {6, 11})
    Signal::instance()->sigConnect(signal, listener, &Listener::hear);
  int taskChanges = 0;
  player().onTaskListChanged([&] { ++taskChanges; });

  receive(SCNoticeWraper{.Type = 3, .Data = 7});
  SyncedValues server;
  server.ServantPack[399].IdType = 900001;
  server.TaskDoingList[0].TaskID = 1;
  // Only the two entries that differ from the player are encoded. They go through the dispatcher,
  // not straight to `msgSyncData` as the keyed `receive` does, so the handler's binding is tested
  // too.
  for (const auto& item : SyncStream::encodeChanges(player(), server)) {
    LogicFrame::instance()->getMsgMgr()->triggerMsg(SyncStream::kKind, item.bytes);
  }

  // Signal 11 carries the notice's `Data`, signal 6 the pack index of the changed servant.
  EXPECT_THAT(listener.heard, ElementsAre(Pair(11, 7), Pair(6, 399)));
  EXPECT_EQ(taskChanges, 1);
  // `renewSingletons` does not touch `Signal`, so the connections must be cut before the local
  // listener dies.
  for (const int signal : {6, 11})
    Signal::instance()->sigDisconnect(signal, listener, &Listener::hear);
}

TEST_F(PlayerModuleTest, OnlyACreditedReceiptLeavesTheOpenScreensList) {
  struct Screen : ReceiptScreen {
    MOCK_METHOD(void, removeFromAppleChargeList, (std::string_view), (override));
  };
  UITextTable::instance()->assign(
      {{"cheng_gong", "Done"}, {"shu_ju_jie_xi_shi_bai", "Unreadable"}});
  auto screen = std::make_shared<Screen>();
  m_module.setRechargeScreen(screen);
  // One call with "b" is allowed. The failed results for "a" must leave the list alone.
  EXPECT_CALL(*screen, removeFromAppleChargeList("b"));

  receive(SCReqFailedAppleChargeWraper{"a", 4});
  receive(SCReqFailedAppleChargeWraper{"a", 5});
  receive(SCReqFailedAppleChargeWraper{"b", 0});
  // This drops the test's only pointer. If the module shared ownership, the mock would live on and
  // get an unexpected call for "c".
  screen.reset();
  receive(SCReqFailedAppleChargeWraper{"c", 0});
  EXPECT_THAT(m_frontend.shown, ElementsAre("banner: Unreadable", "banner: Done", "banner: Done"));
}

TEST_F(PlayerModuleTest, RefusalsAreShownAndAGiftIsKept) {
  UITextTable::instance()->assign({{"dui_huan_ma_yi_guo_qi", "Expired"}});
  receive(SCTipWraper{.Tip = 12});
  receive(SCExchangeGiftWraper{.error = 4});
  receive(SCExchangeGiftWraper{.error = 0, .itemid = {1000002}});
  // The successful exchange shows nothing itself; its items are kept for the caller to fetch.
  EXPECT_THAT(m_frontend.shown, ElementsAre("tip: 12", "banner: Expired"));
  EXPECT_EQ(m_module.getExchangeGiftCallInfo().getitemid(0), 1000002);
}

}  // namespace
