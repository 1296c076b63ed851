/*
 * Checks widget behaviour that needs no touches: the search by name, the range of a progress bar
 * and the loading of an empty picture name.
 */
#include <gmock/gmock.h>

#include <cmath>

#include "engine/widgets/ImageView.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/ProgressBar.h"
#include "tests/engine/TestStage.h"

namespace engine {
namespace {

class Widgets : public testing::Test, protected TestStage {};

TEST_F(Widgets, AreFoundByTheirExactNameDepthFirst) {
  Panel* root = add(Panel::create({100, 100}));
  Panel* first = add(Panel::create({}), *root);
  Panel* deep = add(Panel::create({}), *add(Node::create(), *first));
  Panel* second = add(Panel::create({}), *root);
  deep->setName("dybtn_ok");
  second->setName("dybtn_ok");
  add(Panel::create({}), *second)->setName("dybtn_OK");

  // "deep" wins over "second" although it lies lower in the tree, because the first branch is
  // searched to its end, straight through the plain Node.
  EXPECT_EQ(root->find("dybtn_ok"), deep);
  // The name exists only under "second", and a search goes down from its own widget alone.
  EXPECT_EQ(first->find("dybtn_OK"), nullptr);
  EXPECT_EQ(second->find("dybtn_ok"), second) << "a widget finds itself first";
  EXPECT_EQ(root->find("dybtn_Ok"), nullptr);
}

TEST_F(Widgets, BarsClampWhatTheyAreGiven) {
  ProgressBar* bar = add(make<ProgressBar>());
  // NaN fails each comparison, so a clamp made of comparisons alone would pass it on; it has to
  // become 0.
  const std::pair<float, float> cases[] = {{-5, 0},    {0, 0},   {42.5f, 42.5f}, {100, 100},
                                           {250, 100}, {NAN, 0}, {INFINITY, 100}};
  for (const auto& [given, shown] : cases) {
    bar->setPercent(given);
    EXPECT_EQ(bar->percent(), shown) << given;
  }
}

TEST_F(Widgets, AnEmptyPictureNameIsHarmless) {
  ImageView* image = add(ImageView::create());
  image->load("");
  step();
  EXPECT_THAT(Content::reports(), testing::IsEmpty());
}

}  // namespace
}  // namespace engine
