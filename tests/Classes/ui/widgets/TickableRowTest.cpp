/*
 * Taps a checkbox and the touch area around it on a test stage and checks that both flip one
 * shared tick. The fixture binds the two to a row whose callback stores the ticks it hears in
 * m_heard, which the tests compare with the taps they made.
 */
#include "Classes/ui/widgets/TickableRow.h"

#include <vector>

#include "engine/widgets/Panel.h"
#include "engine/widgets/TouchGroup.h"
#include "tests/engine/TestStage.h"

using namespace engine;

namespace {

class TickableRowTest : public testing::Test, protected TestStage {
 protected:
  TickableRowTest() {
    m_area->setSize({300, 80});
    m_box->setSize({40, 40});
    m_box->setPosition({-100, 0});
    m_row.bind(*m_box, *m_area, [this](bool ticked) { m_heard.push_back(ticked); });
  }

  // The initialiser of m_box adds the box to m_area, so m_area must stay declared first.
  Panel* m_area = add(Panel::create(), *add(TouchGroup::create()));
  CheckBox* m_box = add(make<CheckBox>(), *m_area);
  TickableRow m_row;
  std::vector<bool> m_heard;
};

TEST_F(TickableRowTest, TheBoxAndTheAreaFlipTheSameTick) {
  tap(*m_box);
  EXPECT_TRUE(m_row.isTicked());
  // The box sits at x -100, so a tap 100 right of the centre lands on the area alone.
  tap(m_area->worldFrame().center() + Vec2{100, 0});
  EXPECT_FALSE(m_box->isChecked());
  tap(m_area->worldFrame().center() + Vec2{100, 0});
  EXPECT_EQ(m_heard, (std::vector<bool>{true, false, true}));

  // Setting the tick from code is not reported, so the count stays at 3.
  m_row.setTicked(false);
  EXPECT_FALSE(m_row.isTicked());
  EXPECT_EQ(m_heard.size(), 3);
}

TEST_F(TickableRowTest, ADisabledBoxIsNotFlippedThroughTheArea) {
  m_box->setEnabled(false);
  tap(*m_area);
  tap(m_area->worldFrame().center() + Vec2{100, 0});
  EXPECT_FALSE(m_box->isChecked());
  EXPECT_TRUE(m_heard.empty());
}

TEST_F(TickableRowTest, AnAreaOutlivingItsBoxDoesNothing) {
  m_box->removeFromParent();
  step();
  tap(*m_area);
  EXPECT_FALSE(m_row.isTicked());
  EXPECT_TRUE(m_heard.empty());
}

}  // namespace
