/*
 * Checks small interface helpers: lists that load by page, a note for empty lists, click
 * detection, scroll positions, bag slots and a grey filter. The list tests share one list in a
 * touch group and work it with simulated touches and frames, while the others call plain
 * functions.
 */
#include "Classes/player/LogicPlayer.h"
#include "Classes/ui/kit/EmptyListNote.h"
#include "Classes/ui/kit/Paging.h"
#include "Classes/ui/kit/UIUtil.h"
#include "Classes/ui/widgets/GraySprite.h"
#include "Classes/ui/widgets/UI_MyListView.h"
#include "engine/widgets/TouchGroup.h"
#include "tests/engine/TestStage.h"

using namespace engine;

namespace {

class Kit : public testing::Test, protected TestStage {
 protected:
  Kit() { m_list->setSize({100, 300}); }

  ListView* m_list = add(make<ListView>(), *add(TouchGroup::create()));
};

TEST_F(Kit, AListGrowsByAPageOnEachPull) {
  // Five rows in pages of two give 2, 4 and 5; the fourth pull finds nothing left to add.
  fillPageByPage(*m_list, 5, 2, [](size_t) { return Panel::create({100, 20}); });
  for (const size_t rows : {2, 4, 5, 5}) {
    EXPECT_EQ(m_list->rowCount(), rows);
    drag({50, 20}, {50, 120});
    run(1);
  }
}

TEST_F(Kit, AnEmptyListsNoteShowsWhileTheListHasNoRow) {
  Panel* note = add(Panel::create({100, 20}), *m_list->parent());
  noteWhenEmpty(*m_list, *note);
  EXPECT_TRUE(note->isVisible());
  Panel* row = Panel::create({100, 20});
  m_list->append(row);
  // The note follows the list as frames run, not at the moment a row is added or removed.
  run(0.1f);
  EXPECT_FALSE(note->isVisible());
  row->removeFromParent();
  run(0.1f);
  EXPECT_TRUE(note->isVisible());
}

TEST_F(Kit, AListItemIsClickedUnlessTheFingerWentFiftyPoints) {
  int clicks = 0;
  m_list->append(Panel::create({100, 900}));
  UIUtil::onClick(*m_list->row(0), [&] { ++clicks; });
  drag({50, 100}, {50, 149.9f});
  EXPECT_EQ(clicks, 1);

  // The finger ends where it began, yet its farthest distance of 50 already made the touch a drag.
  input().touchBegan({50, 100});
  input().touchMoved({50, 150});
  input().touchEnded({50, 100});
  EXPECT_EQ(clicks, 1);
}

TEST(ListJump, ShowsTheEntryAndCopesWithShortLists) {
  const std::tuple<int, int, float> cases[] = {
      {0, 13, 0}, {6, 13, 50}, {99, 13, 100}, {2, 3, 0}, {2, 0, 0}};
  for (const auto& [index, count, percent] : cases) {
    EXPECT_EQ(UI_MyListView::percentShowing(index, count), percent) << index << " of " << count;
  }
}

TEST(ItemSlot, PrefersTheItemsOwnEntryToAFreeOne) {
  auto& bag = LogicPlayer::instance()->ItemPack;
  bag.fill({.Id = 9, .Count = 1});
  bag[3].Id = 7;
  EXPECT_EQ(UIUtil::getItemSlot(8), -1);
  bag[1] = {};
  // Slot 1 is free and comes earlier, but the item's own entry in slot 3 wins.
  EXPECT_EQ(UIUtil::getItemSlot(7), 3);
  EXPECT_EQ(UIUtil::getItemSlot(8), 1);
  // The player is a shared instance, so the bag is emptied for the tests that follow.
  bag.fill({});
}

TEST(GreyPixel, IsTheTruncatedLuma) {
  // Red weighs 0.299, and 0.299 * 255 = 76.245 becomes 76. Alpha is kept as it was.
  EXPECT_EQ(GraySprite::toGrey({255, 0, 0, 40}), (Color{76, 76, 76, 40}));
}

}  // namespace
