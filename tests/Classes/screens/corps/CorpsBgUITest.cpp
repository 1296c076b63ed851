/*
 * Drives the corps list screen through its own network traffic, with replies fed in by hand. The
 * fixture marks the requests the screen sends as waiting, a test delivers a page, and then answer
 * ends the waits so that the page may show. Rows are checked by searching the screen's node tree
 * for label text.
 */
#include "Classes/screens/corps/CorpsBgUI.h"

#include "Classes/modules/CorpsModule.h"
#include "Classes/ui/root/WaitRequestLayer.h"
#include "cscommon/protocol/Requests.h"
#include "tests/Classes/ui/servant/ServantTest.h"

using namespace engine;

namespace {

class CorpsBrowser : public ServantTest {
 protected:
  CorpsBrowser() {
    CorpsModule::instance()->initialize();
    add(WaitRequestLayer::create());
    player().CorpsNum = 5;
  }

  // Ids count up from 10 in the order given, so three names get 10, 11 and 12. The names must fit
  // into the reply's Data.
  static void page(std::initializer_list<std::string> names) {
    SCCorpsDataHeadWraper reply{.Page = 0};
    for (int i = 0; const std::string& name : names) {
      reply.Data[i] = {.Name = name, .CorpsId = 10 + i, .Level = 1};
      ++i;
    }
    receive(reply);
  }

  void open() {
    m_screen = add(CorpsBgUI::create());
    for (const uint16_t sequence : m_frontend.waits)
      WaitRequestLayer::beginWaitNetRequest(sequence);
  }

  void answer() {
    for (const uint16_t sequence : m_frontend.waits) WaitRequestLayer::endWaitNetRequest(sequence);
    // Forgets the ended sequences, so that a later answer does not end them a second time.
    m_frontend.waits.clear();
  }

  bool lists(std::string_view name) const { return findText(*m_screen, name); }

  static bool findText(const Node& node, std::string_view text) {
    if (const auto* label = dynamic_cast<const Label*>(&node); label && label->text() == text) {
      return true;
    }
    return std::ranges::any_of(node.children(),
                               [&](const auto& child) { return findText(*child, text); });
  }

  CorpsBgUI* m_screen = nullptr;
};

// "Old" is received before the screen exists and stays hidden for a whole second, because the
// request is still unanswered. The page that came in by the time the wait ends is the one listed.
TEST_F(CorpsBrowser, APageOfAnEarlierVisitWaitsForTheAnswer) {
  page({"Old"});
  open();
  run(1);
  EXPECT_FALSE(lists("Old"));
  page({"Fresh", "Second", "Third"});
  answer();
  run(0.5f);
  EXPECT_TRUE(lists("Fresh"));
  EXPECT_TRUE(lists("Third"));
  EXPECT_FALSE(lists("Old"));
}

TEST_F(CorpsBrowser, AJoinThatTheModuleRefusedKeepsTheRow) {
  open();
  page({"Oak"});
  answer();
  run(0.5f);
  // The player gets a corps only after the list is up, so the refusal comes from the join itself.
  // Clearing shown before the tap leaves its banner as the sole entry.
  player().CorpsId = 7;
  tap("dyckb_mycheck");
  m_frontend.shown.clear();
  tap("dybtn_join");
  EXPECT_THAT(m_frontend.shown, testing::ElementsAre("banner: " + uiText("yi zai jun tuan zhong")));
  EXPECT_TRUE(lists("Oak"));
}

}  // namespace
