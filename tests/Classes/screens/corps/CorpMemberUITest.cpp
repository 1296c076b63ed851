#include "Classes/screens/corps/CorpMemberUI.h"

#include "Classes/modules/CorpsModule.h"
#include "Classes/modules/FriendModule.h"
#include "Classes/ui/root/WaitRequestLayer.h"
#include "tests/Classes/ui/servant/ServantTest.h"

using namespace engine;

namespace {

constexpr int64_t kCorps = 7;
constexpr int64_t kOwnId = 5;
/// Kicked since the earlier visit, whose detail the cache still holds.
constexpr int64_t kKicked = 50;

class CorpsHome : public ServantTest {
 protected:
  CorpsHome() {
    CorpsModule::instance()->initialize();
    FriendModule::instance()->initialize();
    add(WaitRequestLayer::create());
    player().BaseId = kOwnId;
    player().CorpsId = kCorps;
  }

  static void detail(std::initializer_list<int64_t> members) {
    receive(SCCorpsDataDetailWraper{.Head = {.Name = "Oak",
                                             .CorpsId = kCorps,
                                             .Level = 1,
                                             .Member = static_cast<int>(members.size())}});
    for (int slot = 0; const int64_t id : members) {
      receive(SCCorpsMemberWraper{
          .MemberIndex = slot++,
          .CorpsId = kCorps,
          .Member = {
              .PlayerId = id, .NickName = "P" + std::to_string(id), .Job = id == kOwnId ? 1 : 3}});
    }
  }

  /// Opens the home, with its requests still unanswered.
  void open() {
    m_screen = add(CorpMemberUI::create());
    answerAll(false);
  }

  /// Marks what was sent as waiting, or as answered.
  void answerAll(bool answered) {
    for (const uint16_t sequence : m_frontend.waits) {
      answered ? WaitRequestLayer::endWaitNetRequest(sequence)
               : WaitRequestLayer::beginWaitNetRequest(sequence);
    }
    if (answered) m_frontend.waits.clear();
  }

  static void info(int64_t id) { receive(SCPlayerInfoWraper{.PlayerID = id}); }

  /// The names on the member rows, in list order.
  std::vector<std::string> names() const {
    std::vector<std::string> shown;
    collectNames(*m_screen, shown);
    return shown;
  }

  static void collectNames(const Node& node, std::vector<std::string>& shown) {
    if (node.name() == "dylab_name" && node.parent()->name() == "dyimg_bg") {
      shown.push_back(dynamic_cast<const Label&>(node).text());
    }
    for (const auto& child : node.children()) collectNames(*child, shown);
  }

  CorpMemberUI* m_screen = nullptr;
};

TEST_F(CorpsHome, OnlyTheAnsweredDetailIsListed) {
  // What another screen asked for comes back while the home waits for its own.
  FriendModule::instance()->requestPlayerInfo(kKicked);
  FriendModule::instance()->requestPlayerInfo(kOwnId);
  detail({kOwnId, kKicked});
  open();
  run(1);
  detail({kOwnId, 51});
  answerAll(true);
  run(0.5f);
  // A stale answer, and a second one for a member who has a row, make no row.
  for (const int64_t id : {kKicked, kOwnId, kOwnId, int64_t{51}}) {
    info(id);
    run(0.25f);
  }
  EXPECT_THAT(names(), testing::ElementsAre("P5", "P51"));
}

TEST_F(CorpsHome, ARemovedPlayerIsToldAndTheRemovalCountsAsTold) {
  open();
  receive(SCCorpsDataDetailReplyWraper{.RequestResult = CorpsModule::kRemoved});
  answerAll(true);
  run(0.5f);
  EXPECT_NE(stage().find("tiplayer.json"), nullptr);
  EXPECT_EQ(CorpsModule::instance()->getReplyResult(), 0);
}

}  // namespace
