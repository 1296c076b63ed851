/*
 * Checks the widgets that draw a servant: portraits, cards, bag cells, skill tips and the stage
 * for its model. A test puts a servant into the pack, builds a widget from it and reads back the
 * label texts and the picture files on screen, so an assertion covers the way from table row to
 * visible image. Skill and model expectations are mostly taken from the tables themselves. Content
 * that is reported as missing along the way also fails the test, through the fixture's TearDown.
 */
#include <gmock/gmock.h>

#include "Classes/ui/servant/HeadPortrait.h"
#include "Classes/ui/servant/HeroBagElement.h"
#include "Classes/ui/servant/HeroInfoWidget.h"
#include "Classes/ui/servant/HeroPicItem.h"
#include "Classes/ui/servant/HeroServantShowTipLayer.h"
#include "Classes/ui/servant/HeroServantWidget.h"
#include "Classes/ui/servant/ModelStage.h"
#include "Classes/ui/servant/ServantCard.h"
#include "Classes/ui/servant/TeamHerotips.h"
#include "Classes/ui/servant/TeamServantWidget.h"
#include "cscommon/tables/SkillTables.h"
#include "tests/Classes/ui/servant/ServantTest.h"

using namespace engine;
using testing::ElementsAre;

namespace {

constexpr int kSlash = 1011;
constexpr int kShoot = 1021;
constexpr int kSpark = 1031;

class ServantWidgets : public ServantTest {
 protected:
  // Hangs the widget under the shared touch group and keeps its own type, so that the result can
  // be used without a cast.
  template <class T>
  T* show(T* widget) {
    return add(widget, *m_group);
  }

  // The label must exist under the root. Unlike picture(), this also returns the text of a label
  // that is hidden.
  static std::string text(Node& root, std::string_view name) {
    return root.find<Label>(name)->text();
  }
  /// Empty for an image that is not on screen.
  static std::string picture(Node& root, const std::string& name) {
    const auto* image = root.find<ImageView>(name);
    return image->isShownOnStage() ? image->file() : "";
  }
  // Looks at the images stem1 to stemN and drops the hidden ones. The result gives the files in
  // order but not their slots: a single icon in slot 5 reads the same as one in slot 1.
  static std::vector<std::string> pictures(Node& root, const std::string& stem, int count) {
    std::vector<std::string> files;
    for (int n = 1; n <= count; ++n) files.push_back(picture(root, stem + std::to_string(n)));
    std::erase(files, "");
    return files;
  }
  // Walks the tree, parent before children, and so also finds pictures in cells that were built
  // without named nodes.
  static std::vector<std::string> filesShownBy(const Node& node) {
    std::vector<std::string> files;
    const auto* image = dynamic_cast<const ImageView*>(&node);
    if (image && image->isShownOnStage()) files.push_back(image->file());
    for (const Node* child : node.children()) {
      std::ranges::move(filesShownBy(*child), std::back_inserter(files));
    }
    return files;
  }
  static const SkillElement& skill(int id) { return SkillTable::instance()->getSkillElement(id); }

  TouchGroup* m_group = add(TouchGroup::create());
};

TEST_F(ServantWidgets, APortraitShowsGradeGemAndCaptaincy) {
  const struct {
    int packIndex, tone, stone;
    const char* frame;
    size_t stars;
    const char* gem;
  } cases[] = {
      {0, 2, 1, "cocosui/icon/bottom_c_1.png", 1, "cocosui/jewel_2.png"},
      {1, 5, 2, "cocosui/icon/bottom_b_1.png", 2, "cocosui/jewel_1.png"},
      {2, 9, 3, "cocosui/icon/bottom_a_1.png", 3, "cocosui/jewel_3.png"},
      {3, 10, 4, "cocosui/icon/bottom_s_1.png", 0, ""},
      {4, 11, 0, "cocosui/icon/bottom_d_1.png", 0, ""},
  };
  // The stars count the steps above the first grade of a class: grade 5 is two above blue's 3, and
  // grade 9 three above purple's 6. Grade 10 starts a class and has none, and 11 gets the d frame.
  // Stones 1 and 2 take the pictures 2 and 1, crosswise.
  for (const auto& test : cases) {
    SCOPED_TRACE(test.tone);
    own(test.packIndex, kCorin, test.tone, 12).Stone = test.stone;
    const LogicServant servant = player().getServant(test.packIndex);
    // Both kinds of head must agree on frame, gem, captaincy and text; only HeadPortrait shows
    // stars. The servant in slot 0 is the captain.
    for (ServantHead* head : std::initializer_list<ServantHead*>{
             show(HeadPortrait::create(servant)), show(TeamServantWidget::create(servant))}) {
      EXPECT_EQ(picture(*head, "dyimg_kuang"), test.frame);
      EXPECT_EQ(picture(*head, "dyimg_gemstone"), test.gem);
      EXPECT_EQ(head->find("dyimg_Captain")->isVisible(), test.packIndex == 0);
      EXPECT_EQ(text(*head, "dylab_heroname") + text(*head, "dylab_level"), "Corinlv.12");
      EXPECT_EQ(pictures(*head, "dyimg_star", 3).size(),
                dynamic_cast<HeadPortrait*>(head) ? test.stars : 0);
    }
  }
}

TEST_F(ServantWidgets, AnUnknownTypeShowsNobody) {
  own(0, 12345);
  HeadPortrait* portrait = show(HeadPortrait::create(player().getServant(0)));
  EXPECT_EQ(text(*portrait, "dylab_heroname") + picture(*portrait, "dyimg_headshow"), "");
  // These two have no expectation of their own: they must cope with the unknown type and leave no
  // content report behind.
  show(HeroServantWidget::create(player().getServant(0)));
  add(HeroServantShowTipLayer::create(player().getServantPack(0)));

  // The argument is a pack index, as in the bag tip's test, and here no servant was put there.
  TeamHerotips* tips = add(TeamHerotips::create(9999));
  EXPECT_EQ(text(*tips, "Label_name"), "");
  EXPECT_THAT(pictures(*tips, "Image_skill", 5), ElementsAre());
}

TEST_F(ServantWidgets, AStageShowsOneFigureAtItsModelsScaleAndFacing) {
  const auto modelOf = [](int heroId) {
    return HeroTable::instance()->getHeroElement(heroId).MODEL;
  };
  // OFSIZE is text that is read as a number: "0.5" scales the figure by half, while "big" is no
  // number and gives 0. A DIRECTION of 1 turns the figure by 180 degrees.
  ModelTable::instance()->assign(
      {{.ID = modelOf(kCorin), .MODEL = "corin", .DIRECTION = 1, .OFSIZE = "0.5"},
       {.ID = modelOf(kSylva), .MODEL = "sylva", .OFSIZE = "big"}});
  ModelStage* stage = ModelStage::createAt(*show(Panel::create()));
  stage->show(kCorin);
  EXPECT_EQ(stage->children().at(0)->scale().x, 0.5f);
  EXPECT_EQ(stage->children().at(0)->rotationY(), 180);
  stage->show(kSylva);
  // The second figure has to replace the first. ASSERT stops the test here, so that the index
  // below is valid.
  ASSERT_EQ(stage->children().size(), 1);
  EXPECT_EQ(stage->children()[0]->scale().x, 0);
  stage->show(-1);
  EXPECT_TRUE(stage->children().empty());

  // sizeFactor multiplies the model's own size, 2 x 0.5 = 1, whereas scale takes its place, 0.8
  // instead of 0.5. With turn off, the model's direction is ignored and the angle stays 0.
  const struct {
    ModelStage::Pose pose;
    float scale;
    float turn;
  } poses[] = {
      {{.sizeFactor = 2}, 1, 180}, {{.turn = false}, 0.5f, 0}, {{.scale = 0.8f}, 0.8f, 180}};
  for (const auto& test : poses) {
    ModelStage* posed = ModelStage::createAt(*show(Panel::create()), test.pose);
    posed->show(kCorin);
    EXPECT_EQ(posed->children().at(0)->scale().x, test.scale);
    EXPECT_EQ(posed->children().at(0)->rotationY(), test.turn);
  }
}

TEST_F(ServantWidgets, ACardShowsItsServantByTheGradeJobAndJewelTables) {
  const struct {
    int tone, stone;
    const char* grade;
    const char* icon;
    Color color;
    const char* jewel;
  } cases[] = {
      {8, 1, "Purple+2", "cocosui/icon/icon_a.png", {240, 110, 247}, "cocosui/icon/jewel_2.png"},
      {6, 2, "Purple", "cocosui/icon/icon_a.png", {240, 110, 247}, "cocosui/icon/jewel_1.png"},
      {2, 4, "Green+1", "cocosui/icon/icon_c.png", {78, 212, 12}, "cocosui/icon/jewel_4.png"},
  };
  const Layout layout = Layout::load("cocosui/tjzh.json");
  show(&layout.root());
  ServantCard card;
  card.attach(layout);
  // One card is shown three times, so a later servant must overwrite what an earlier one left.
  // Grades 8 and 6 share the purple icon and colour, and the suffix is the distance from the first
  // grade of the class: 8 - 6 = 2.
  for (const auto& test : cases) {
    SCOPED_TRACE(test.tone);
    PBPlayerServantCoreWraper& servant = own(0, kCorin, test.tone);
    servant.Stone = test.stone;
    servant.Aptitude = 3;
    servant.Life = 1234;
    servant.Dodge = 7;
    servant.HandSkillID = kSlash;
    card.show(servant);
    EXPECT_EQ(text(layout.root(), "dylab_tone"), test.grade);
    EXPECT_EQ(layout.label("dylab_name").color(), test.color);
    EXPECT_EQ(picture(layout.root(), "dyimg_tone"), test.icon);
    EXPECT_EQ(picture(layout.root(), "dyimg_jewer"), test.jewel);
  }
  // These lines read what the last round of the loop left on the card.
  EXPECT_EQ(text(layout.root(), "dylab_name") + text(layout.root(), "dylab_Job"), "CorinFencer");
  EXPECT_EQ(picture(layout.root(), "dyimg_job"), "cocosui/jobicon/zj_jian.png");
  EXPECT_EQ(text(layout.root(), "dylab_hp") + "/" + text(layout.root(), "dylab_dog"), "1234/7");
  EXPECT_EQ(text(layout.root(), "dyatl_apt"), "13");
  EXPECT_EQ(text(layout.root(), "dylab_captain_skill"), skill(kSlash).NAME);
  // The stage is a child that the card put into the layout. The reference is used again after the
  // next show(), which may empty the stage but must not replace it.
  const Node& stage = *layout.get("dyimg_yinglingButBg").children().at(0);
  EXPECT_EQ(stage.children().at(0)->scale().x, 2) << "twice the model's size";

  // An unknown type has to clear the name, the skill and the figure of the servant shown before.
  card.show({.IdType = 12345});
  EXPECT_EQ(text(layout.root(), "dylab_name") + text(layout.root(), "dylab_captain_skill"), "");
  EXPECT_TRUE(stage.children().empty());
}

TEST_F(ServantWidgets, ADescriptionClosesOnATapButNotOnACancelledTouch) {
  // The Ref keeps the widget alive after it has left the stage, so that isOnStage() can still be
  // asked.
  const Ref<HeroInfoWidget> info = show(HeroInfoWidget::create("Bold."));
  EXPECT_EQ(text(*info, "dylab_des"), "Bold.");
  input().touchBegan({9, 9});
  input().touchCancelled();
  EXPECT_TRUE(info->isOnStage());
  tap(Vec2{9, 9});
  EXPECT_FALSE(info->isOnStage());
}

TEST_F(ServantWidgets, AHandbookCellReportsItsTap) {
  // Records the index that the cell reports; -1 means that no tap has arrived. The cell is given a
  // plain pointer to it, so it has to outlive the tap.
  struct HandBook final : HeroPicItem::HandBook {
    void updateSelImg(int listIndex) override { selected = listIndex; }
    int selected = -1;
  } handBook;
  HeroPicItem* cell = show(HeroPicItem::create());
  cell->setHeroElement(HeroTable::instance()->getHeroElement(kSylva));
  cell->setIndexInList(7);
  cell->setHeroHandBook(&handBook);
  cell->initHeroImage();
  EXPECT_EQ(picture(*cell, "dyimg_head"), "headshow/sylva.png");
  tap(*cell);
  EXPECT_EQ(handBook.selected, 7);
  EXPECT_TRUE(cell->find("dyimg_headsel")->isVisible());
}

TEST_F(ServantWidgets, ACardLeavesOutTheFirstSkillAndTakesOnlySixSlots) {
  auto& servant = own(3, kSylva);
  servant.HandSkillID = kSlash;
  servant.AutoSkillID = kShoot;
  servant.PassiveSkillID = 0;
  HeroServantWidget* card = show(HeroServantWidget::create(player().getServant(3)));
  EXPECT_EQ(text(*card, "dylab_job"), "Archer");
  EXPECT_EQ(picture(*card, "dyimg_kuang"), "cocosui/icon/bottom_b_1.png");
  // The hand skill comes first and is left out, and the passive skill of 0 shows nothing, so only
  // the auto skill remains.
  EXPECT_THAT(pictures(*card, "dyimg_skill", 5), ElementsAre(skill(kShoot).ICON));

  // A list of five is ignored as a whole, so the earlier icon stays.
  card->setSkill({0, kSpark, kSpark, kSpark, kSpark});
  EXPECT_THAT(pictures(*card, "dyimg_skill", 5), ElementsAre(skill(kShoot).ICON));
  // With six entries the first is dropped and -1 and 0 count as empty, which leaves the sixth.
  card->setSkill({kSlash, -1, 0, 0, 0, kSpark});
  EXPECT_THAT(pictures(*card, "dyimg_skill", 5), ElementsAre(skill(kSpark).ICON));
}

TEST_F(ServantWidgets, ABagCellIsFilledWithOrWithoutALayout) {
  own(3, kSylva, 6);
  HeroBagElement* laidOut = show(HeroBagElement::create("cocosui/herobagelement_1.json"));
  HeroBagElement* built = show(HeroBagElement::create());
  // Both cells get the same data before any picture is made. The init calls then serve the cell
  // with a layout, and the add calls the one without.
  for (HeroBagElement* cell : {laidOut, built}) {
    cell->setIndexInBag(3);
    cell->setName("Sylva");
    cell->setStone(4);
    cell->setSkills({kSlash, 0, kSpark, -1, -1, -1});
  }
  laidOut->initHeroImageView();
  laidOut->initTipBtn();
  built->addHeroImageView();
  built->addTipBtn();

  EXPECT_EQ(text(*laidOut, "dylab_name"), "Sylva");
  for (HeroBagElement* cell : {laidOut, built}) {
    EXPECT_THAT(filesShownBy(*cell), testing::IsSupersetOf<std::string>(
                                         {"cocosui/icon/bottom_a_2.png", "headshow/sylva.png",
                                          "cocosui/icon/bottom_a_1.png", "cocosui/icon/jewel_4.png",
                                          std::string(skill(kSpark).ICON)}));
  }
  // The two differ in the first skill: the cell with a layout shows it, the built one leaves it
  // out.
  EXPECT_THAT(filesShownBy(*laidOut), testing::Contains(skill(kSlash).ICON));
  EXPECT_THAT(filesShownBy(*built), testing::Not(testing::Contains(skill(kSlash).ICON)));
}

TEST_F(ServantWidgets, ABagTipPacksTheLearntSkillsAndDescribesTheChosenOne) {
  // The first skill is left out, and 0 and -1 are gaps, so Shoot and Spark remain. Shoot, the
  // first of them, is described at once.
  own(3, kSylva).SkillId = {kSlash, 0, kShoot, -1, kSpark, -1};
  const Ref<TeamHerotips> tips = add(TeamHerotips::create(3));
  EXPECT_THAT(pictures(*tips, "Image_skill", 5),
              ElementsAre(skill(kShoot).ICON, skill(kSpark).ICON));
  EXPECT_EQ(text(*tips, "Label_skill_name"), "Shoot");

  // pictures() hides gaps, so it is this tap that proves the packing: Spark comes from the fifth
  // entry but answers in slot 2. Image_74 moves to the frame of the chosen slot.
  tap("Image_skill2");
  EXPECT_EQ(text(*tips, "Label_skill_name"), "Spark");
  EXPECT_EQ(tips->find("Image_74")->position(), tips->find("skillkuang_2")->position());
  tap("Button_52");
  EXPECT_FALSE(tips->isOnStage());
}

TEST_F(ServantWidgets, ARecordsTipExplainsAnEmptySlotAndClosesBesideTheSlots) {
  auto& servant = own(3, kSylva);
  // Here the hand skill does get a slot and is described on opening, unlike in the bag's tip.
  servant.HandSkillID = kSpark;
  const Ref<HeroServantShowTipLayer> tip = add(HeroServantShowTipLayer::create(servant));
  EXPECT_EQ(text(*tip, "Label_chenghao"), "Leaf Warden");
  EXPECT_EQ(text(*tip, "Label_skill_name") + text(*tip, "skill_level_1"), "Spark1");

  // Slot 5 has no skill, yet a tap on its frame is answered with a text and keeps the tip open; a
  // tap on the name, outside the slots, closes it.
  tap("skillkuang_5");
  EXPECT_EQ(text(*tip, "Label_skill_name"), "No skill");
  tap("Label_name");
  EXPECT_FALSE(tip->isOnStage());
}

}  // namespace
