/*
 * Checks the defaults of the two stone widgets and that an icon's name is kept apart from the
 * picture drawn.
 */
#include <gtest/gtest.h>

#include "Classes/ui/widgets/StoneImageView.h"
#include "Classes/ui/widgets/StoneSprite.h"
#include "tests/engine/TestStage.h"

namespace {

class StoneWidgets : public testing::Test, protected TestStage {};

TEST_F(StoneWidgets, OnlyASpriteFromAFileStandsForNoPlaceAndTheIconIsANameOnly) {
  StoneImageView* view = StoneImageView::create("cocosui/icon/jewel_1.png");
  StoneSprite* sprite = StoneSprite::create("cocosui/icon/jewel_1.png");
  EXPECT_EQ(view->getIndexInBag(), 0);
  // Only this way of creating a stone starts at -1; the others start at 0, which is also a valid
  // index.
  EXPECT_EQ(sprite->getIndexInBag(), -1);
  EXPECT_EQ(StoneSprite::create()->getIndexInBag(), 0);

  view->setIcon("cocosui/icon/jewel_2.png");
  EXPECT_EQ(view->file(), "cocosui/icon/jewel_1.png");
  EXPECT_EQ(view->getIcon(), "cocosui/icon/jewel_2.png");
}

}  // namespace
