/*
 * Runs the servant development screens on a stage and checks their labels, bars and requests. The
 * fixture loads the item table and gives the player three books of the first kind. expectIdle()
 * covers the cases with nothing to show: it adds a screen, taps its buttons, checks that nothing
 * opened and removes it again. The remaining tests place a servant first, then create the screen
 * and read it by widget name. Requests are judged by their content through sent() or by their
 * number through requestsSent().
 */
#include "Classes/screens/servant/GhostWashPointLayer.h"
#include "Classes/screens/servant/HeroHandBook.h"
#include "Classes/screens/servant/HeroPropertyLayer.h"
#include "Classes/screens/servant/HeroUpLvLayer.h"
#include "Classes/screens/servant/HeroUpgradeLayer.h"
#include "Classes/screens/servant/SwallowHeroLayer.h"
#include "Classes/screens/servant/UpSkillHeroItem.h"
#include "Classes/screens/servant/UpSkillLayer.h"
#include "cscommon/protocol/Requests.h"
#include "cscommon/servant/ServantGrowth.h"
#include "cscommon/tables/SocialTables.h"
#include "engine/widgets/ProgressBar.h"
#include "tests/Classes/ui/servant/ServantTest.h"

using namespace engine;

namespace {

class DevelopmentScreens : public ServantTest {
 protected:
  DevelopmentScreens() {
    EXPECT_TRUE(CF_TableData::instance()->loadTable("content/table/", "item"));
    player().PlayerLevel = 40;
    player().ItemPack[0] = {.Id = kExperienceBooks[0], .Count = 3};
  }

  static std::string text(std::string_view label) { return stage().find<Label>(label)->text(); }
  static Vec2 centerOf(std::string_view name) { return stage().find(name)->worldFrame().center(); }
  /// It takes a number itself, so a test asks once.
  static int requestsSent() { return player().nextNetRequestSeqNum() - 1; }

  /// Shows the screen, whose labels must be empty and whose buttons must open nothing.
  static void expectIdle(Node* screen, std::initializer_list<std::string_view> labels,
                         std::initializer_list<std::string_view> buttons) {
    // The child count is taken before the taps, so a dialog that a button adds to the screen shows
    // up as a difference later.
    const size_t children = add(screen)->children().size();
    for (const auto button : buttons) tap(button);
    run(1);
    for (const auto label : labels) EXPECT_EQ(text(label), "") << label;
    EXPECT_EQ(screen->children().size(), children);
    EXPECT_EQ(screen->find("heroinfo.json"), nullptr);
    const Node* sale = screen->find("dypan_sale");
    // A screen may lack a sale panel altogether; where there is one, it has to stay hidden.
    EXPECT_TRUE(!sale || !sale->isVisible());
    screen->removeFromParent();
  }
};

TEST_F(DevelopmentScreens, AreEmptyAndIdleWithoutAServantThatTheTablesKnow) {
  // The three ways to have no usable servant: an empty pack place, a type that the tables lack,
  // and a known type at a grade that they lack.
  const std::pair<int, int> typesAndGrades[] = {{-1, 0}, {123, 0}, {kCorin, 99}};
  for (const auto& [type, tone] : typesAndGrades) {
    SCOPED_TRACE(type);
    own(0, type, tone);
    expectIdle(HeroPropertyLayer::create(), {"dylab_herolv", "dylab_hp", "dylab_hpgrow"},
               {"dypan_hero", "dyimg_update", "dyimg_advanced", "dyimg_discard", "dyimg_job1"});
    expectIdle(HeroUpLvLayer::create(0), {"dylab_herolv", "dylab_curhp"},
               {"dypan_hero", "dybtn_book1"});
    expectIdle(HeroUpgradeLayer::create(0), {"dylab_herolv", "dylab_needlv"},
               {"dypan_hero", "dyimg_herosel", "dyimg_material1", "dybtn_advanced"});
  }
  expectIdle(HeroUpLvLayer::create(400), {"dylab_herolv"}, {"dybtn_book1"});
  expectIdle(HeroUpgradeLayer::create(-1), {"dylab_herolv"}, {"dybtn_advanced"});
  EXPECT_EQ(requestsSent(), 0);
}

TEST_F(DevelopmentScreens, TheWashSkillsSaleAndHandbookStayEmptyAndSendNothingWithoutServants) {
  // With these tables loaded, the screens stay empty for want of servants and not for want of
  // data.
  for (const char* stem : {"resetgrow", "skilllevel", "heroprice", "holyrelic"}) {
    EXPECT_TRUE(CF_TableData::instance()->loadTable("content/table/", stem)) << stem;
  }
  // This count itself uses up a number, so the count at the end is one higher even if no screen
  // sent anything. A request from one of the four screens would raise it further.
  const int before = requestsSent();
  expectIdle(GhostWashPointLayer::create(), {"dylab_new", "dylab_money", "dylab_hp_0"},
             {"dybtn_ad", "dybtn_reset", "dybtn_save"});
  expectIdle(UpSkillLayer::create(), {"dylab_name", "dylab_skill1Name", "dylab_skillname"},
             {"dyimg_autoskill", "dybtn_upgrade", "dybtn_upgrade1", "dybtn_upgrade2"});
  expectIdle(SwallowHeroLayer::create(), {}, {"dybtn_clearcondition", "dybtn_confirm"});
  expectIdle(HeroHandBook::create(), {"dylab_coincost", "dylab_needmaterialnum"}, {"dybtn_zh"});
  EXPECT_EQ(requestsSent(), before + 1) << "only the two counts";
}

TEST_F(DevelopmentScreens, ASkillCellShowsItsGradeAndMarkAndIsSelectedByATap) {
  // The cell is placed in a TouchGroup for the tap below. Grade, mark and kind are set before
  // initHeroImage(), after which the pictures are checked.
  UpSkillHeroItem* cell = add(UpSkillHeroItem::create(), *add(TouchGroup::create()));
  cell->setTone(4);
  cell->setEntered(true);
  cell->setSelectedKind(2);
  cell->initHeroImage();
  EXPECT_EQ(cell->find<ImageView>("dyimg_headquality")->file(), "cocosui/bottom_b_1.png");
  EXPECT_TRUE(cell->find("dyimg_headworking")->isVisible());
  tap("dyimg_head");
  EXPECT_TRUE(cell->isSelected());
  // The tap selects the cell and also takes its kind from 2 back to 0.
  EXPECT_EQ(cell->getSelectedKind(), 0);
}

// Trained corps skills count for nothing until the player has a corps: life is 1080 at first and
// 1080 x 1.10 = 1188 once CorpsId is set. The screen doesn't follow the change by itself here, so
// initUI() is called again. Attack is read after that and has no bonus.
TEST_F(DevelopmentScreens, TheHubAddsTheCorpsBonusToLifeOnly) {
  CorpsTable::instance()->assign({{.LEGIONID = 23, .EFFECT = 10}});
  own(0, kSylva);
  player().CorpsSkills[2].Level = 3;
  auto* hub = add(HeroPropertyLayer::create());
  EXPECT_EQ(text("dylab_hp"), "1080");
  player().CorpsId = 6;
  hub->initUI();
  EXPECT_EQ(text("dylab_hp"), "1188");
  EXPECT_EQ(text("dylab_att1"), "280");
}

// A level that needs 0 experience would make the bar's share 50 / 0. The label still shows both
// numbers, while the bars of both screens stay at 0.
TEST_F(DevelopmentScreens, ALevelOfNoExperienceShowsAnEmptyBar) {
  HeroLevelTable::instance()->assign({{.Number = 0, .ExpBase = 0, .ExpUp = 0, .Level = 10}});
  own(0, kCorin).CurLevelExp = 50;
  const auto bar = [](std::string_view name) { return stage().find<ProgressBar>(name)->percent(); };
  Node* hub = add(HeroPropertyLayer::create());
  EXPECT_EQ(text("dylab_exp"), "50/0");
  EXPECT_EQ(bar("dypb_lv"), 0);
  hub->removeFromParent();
  add(HeroUpgradeLayer::create(0));
  EXPECT_EQ(bar("dypb_exp"), 0);
}

// The finger stays down while the three books run out, and the request is read before the release,
// so an empty supply is enough to send it. SmallBook carries the books left, here 0, not the books
// spent. The release afterwards must not send a second request.
TEST_F(DevelopmentScreens, RunningOutOfTheHeldBookSendsOnce) {
  own(4, kCorin).initalTone = 0;
  add(HeroUpLvLayer::create(4));
  input().touchBegan(centerOf("dybtn_book1"));
  run(3);
  const auto request = sent<CSUpHeroLevelWraper>(1);
  EXPECT_EQ(request.ServantIndex, 4);
  EXPECT_EQ(request.SmallBook, 0);
  input().touchEnded(centerOf("dybtn_book1"));
  run(1);
  EXPECT_EQ(requestsSent(), 1);
}

// Moving 50 to the side ends the hold after one book, although the finger stays down for three
// more seconds. The request is read after the screen is removed and reports 2 of 3 books left.
TEST_F(DevelopmentScreens, AStrayingFingerSpendsOneBookWhichIsSentIfTheScreenIsReplaced) {
  own(4, kCorin).initalTone = 0;
  Node* screen = add(HeroUpLvLayer::create(4));
  input().touchBegan(centerOf("dybtn_book1"));
  input().touchMoved(centerOf("dybtn_book1") + Vec2{50, 0});
  run(3);
  input().touchEnded(centerOf("dybtn_book1"));
  screen->removeFromParent();
  EXPECT_EQ(sent<CSUpHeroLevelWraper>(1).SmallBook, 2);
}

}  // namespace
