/*
 * Sends taps, drags, wheel turns and typed text into a test stage and checks who hears them, in
 * which order, and what the widgets make of them. The fixture's listeners and squares write their
 * names into one shared record as touches end, and reading the record empties it, so each
 * expectation covers only the gestures since the last one. Squares and lists go into one
 * TouchGroup, which competes with the plain listener layers for the same touches.
 */
#include <gmock/gmock.h>

#include "engine/widgets/CheckBox.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/TextField.h"
#include "engine/widgets/TouchGroup.h"
#include "tests/engine/TestStage.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr Vec2 kInside{50, 50};

class Touches : public testing::Test, protected TestStage {
 protected:
  // Claims each touch it is offered, since only a layer that answers true to the beginning is told
  // of the end. The pointer must be set before the first touch ends; listener() does so.
  struct Listener : Layer {
    bool onTouchBegan(const Touch&) override { return true; }
    void onTouchEnded(const Touch&) override { heard->push_back(name()); }
    std::vector<std::string>* heard = nullptr;
  };

  Listener* listener(const std::string& name, int priority, bool swallows) {
    Listener* layer = add(make<Listener>());
    layer->heard = &m_heard;
    layer->setName(name);
    layer->setTouchEnabled(true);
    layer->setTouchPriority(priority);
    layer->setSwallowsTouches(swallows);
    return layer;
  }

  /// A square of 100 points that tells how its touches end.
  Panel* square(const std::string& name, Node& parent) {
    Panel* panel = add(Panel::create({100, 100}), parent);
    // The name is captured by value because the callback runs long after square() has returned.
    panel->onTouch([this, name](Widget&, TouchPhase phase) {
      if (phase == TouchPhase::Ended) m_heard.push_back(name);
      if (phase == TouchPhase::Cancelled) m_heard.push_back(name + " cancelled");
    });
    return panel;
  }

  /// 100 x 300 points at the stage's corner.
  ListView* list(int rows) {
    ListView* view = add(make<ListView>(), *m_group);
    view->setSize({100, 300});
    view->onScroll([this](ScrollEvent event) { m_bounces.push_back(static_cast<int>(event)); });
    // Rows are stacked from the top: of 300 points, row 0 takes y 200 to 300, row 1 takes 100 to
    // 200, and so on downwards.
    for (int row = 0; row < rows; ++row) square("row " + std::to_string(row), view->content());
    return view;
  }

  std::vector<std::string> heard() { return std::exchange(m_heard, {}); }
  std::vector<std::string> heardAt(Vec2 point) {
    tap(point);
    return heard();
  }

  TouchGroup* m_group = add(TouchGroup::create());
  std::vector<std::string> m_heard;
  std::vector<int> m_bounces;
};

// Lower numbers hear first, and among equals the layer added later. "below" swallows at priority
// 0, so "last" at 5 hears nothing until "below" moves behind it to 9, where "last" swallows in
// turn.
TEST_F(Touches, GoByPriorityThenToTheTopmostUntilSwallowed) {
  listener("last", 5, true);
  Layer* below = listener("below", 0, true);
  listener("above", 0, false);
  listener("first", -9, false);
  EXPECT_THAT(heardAt(kInside), ElementsAre("first", "above", "below"));
  below->setTouchPriority(9);
  EXPECT_THAT(heardAt(kInside), ElementsAre("first", "above", "last"));
}

// The later sibling is drawn over "outer" and its children. Within "outer", a child of z 0 is
// drawn after its parent and one of z -1 before it, so hearing runs in the reverse of drawing.
TEST_F(Touches, AmongEqualsTheLayerDrawnLastHearsFirst) {
  Listener* outer = listener("outer", 0, false);
  Listener* behind = add(listener("behind", 0, false), *outer);
  behind->setZ(-1);
  add(listener("in front", 0, false), *outer);
  listener("sibling", 0, false);
  EXPECT_THAT(heardAt(kInside), ElementsAre("sibling", "in front", "outer", "behind"));

  // Neither one off the stage, though something still holds it, nor one inside a hidden node.
  const Ref<Layer> kept(outer);
  // The children leave the stage with "outer", so of the first four layers just "sibling" can
  // still hear.
  outer->removeFromParent();
  Node* hidden = add(Node::create());
  hidden->setVisible(false);
  add(listener("hidden", 0, false), *hidden);
  EXPECT_THAT(heardAt(kInside), ElementsAre("sibling"));
}

TEST_F(Touches, AGroupSwallowsOnlyOnATouchableWidget) {
  listener("behind", 1, true);
  listener("ahead", -1, false);
  Panel* parent = square("parent", *m_group);
  Panel* child = square("child", *parent);
  child->setPosition({80, 0});
  // The child covers x 80 to 180, so 150 is beyond the parent's edge at 100. A child is found
  // outside its parent's bounds, and the group then keeps the touch from "behind".
  EXPECT_THAT(heardAt({150, 50}), ElementsAre("ahead", "child"));
  EXPECT_THAT(heardAt({500, 50}), ElementsAre("ahead", "behind"));
  child->setTouchable(false);
  // The point is still outside the parent itself. It hears the touch because its child was hit
  // and, being untouchable, passes the touch up.
  EXPECT_THAT(heardAt({150, 50}), ElementsAre("ahead", "parent"));
}

// Each case changes one widget of a fresh parent and child that cover the same square, then checks
// both showing and hearing. Touchability is each widget's own, so an untouchable parent leaves its
// child reachable, while hiding or disabling the parent takes the child along.
TEST_F(Touches, TheFourFlagsAreIndependent) {
  struct Case {
    const char* what;
    void (*change)(Widget& parent, Widget& child);
    bool shown;
    std::vector<std::string> heard;
  };
  const Case cases[] = {
      {"dim", [](Widget&, Widget& child) { child.setBright(false); }, true, {"child"}},
      {"untouchable", [](Widget&, Widget& child) { child.setTouchable(false); }, true, {"parent"}},
      {"hidden", [](Widget&, Widget& child) { child.setVisible(false); }, false, {"parent"}},
      {"hidden but asked for",
       [](Widget&, Widget& child) {
         child.setVisible(false);
         child.setTouchableWhileHidden(true);
       },
       false,
       {"child"}},
      {"parent untouchable",
       [](Widget& parent, Widget&) { parent.setTouchable(false); },
       true,
       {"child"}},
      {"parent hidden", [](Widget& parent, Widget&) { parent.setVisible(false); }, false, {}},
      {"parent disabled", [](Widget& parent, Widget&) { parent.setEnabled(false); }, false, {}},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.what);
    m_group->removeAllChildren();
    Panel* parent = square("parent", *m_group);
    Panel* child = square("child", *parent);
    test.change(*parent, *child);
    EXPECT_EQ(child->isShownOnStage(), test.shown);
    EXPECT_EQ(heardAt(kInside), test.heard);
  }
}

TEST_F(Touches, HitTestsFollowMovedAndMirroredParents) {
  Node* parent = add(Node::create(), *m_group);
  square("square", *parent);
  parent->setPosition({300, 0});
  // Turning by 180 degrees about the vertical axis maps the square's x from 0..100 to 300..200, so
  // 250 is inside and 350 outside.
  parent->setRotationY(180);
  EXPECT_THAT(heardAt({250, 50}), ElementsAre("square"));
  EXPECT_THAT(heardAt({350, 50}), IsEmpty());
  // A scale of 0 leaves no inverse transform to carry the point into the node's space, so nothing
  // may be hit, not even at its origin.
  parent->setScale(0);
  EXPECT_THAT(heardAt({300, 0}), IsEmpty());
}

TEST_F(Touches, SlidingOffOrScrollingCancels) {
  ListView* view = list(5);
  drag({50, 250}, {200, 250});
  EXPECT_THAT(heard(), ElementsAre("row 0 cancelled"));
  // Five points of movement still count as a tap.
  drag({50, 250}, {50, 255});
  EXPECT_THAT(heard(), ElementsAre("row 0"));
  drag({50, 110}, {50, 230});
  EXPECT_THAT(heard(), ElementsAre("row 1 cancelled"));

  // The last drag moved the rows up by 120, so row 1 now spans 220 to 320 and row 0 begins at 320,
  // above the view.
  EXPECT_THAT(heardAt({50, 290}), ElementsAre("row 1"));
  EXPECT_THAT(heardAt({50, 350}), IsEmpty()) << "row 0 lies there, but clipped";
  view->jumpToPercent(100);
  EXPECT_THAT(heardAt(kInside), ElementsAre("row 4"));
}

TEST_F(Touches, ARowTooFarOutOfViewToBeDrawnTakesNoTouch) {
  ListView* view = list(1);
  add(Panel::create({100, 1000}), view->content());
  // Below its row, over the untouchable one after it, and in view while its row is near enough.
  square("reaching", *view->row(0))->setPosition({0, -250});
  EXPECT_THAT(heardAt({50, 25}), ElementsAre("reaching"));
  // Row 0 moves from 200..300 to 400..500, out of the view. The square moves to 150..250, in plain
  // sight of the tap at 200, yet it goes undrawn with its row.
  view->setInnerPosition(view->innerPosition() + Vec2{0, 200});
  EXPECT_THAT(heardAt({50, 200}), IsEmpty()) << "its row is not drawn, nor is it";
}

// One row of 100 in a view of 300 leaves nothing to scroll, but a pull still has to bounce, report
// it once and settle back. The pulls start at y 20, below the only row. The wheel reports a bounce
// as a drag does.
TEST_F(Touches, AListBouncesOnceAPullEvenWhenItIsNotFull) {
  ListView* view = list(1);
  const Vec2 atRest = view->innerPosition();
  drag({50, 20}, {50, 280});
  run(1);
  drag({50, 20}, {50, 280});
  run(1);
  EXPECT_THAT(m_bounces, ElementsAre(6, 6));
  EXPECT_EQ(view->innerPosition(), atRest);

  view->setDirection(Direction::Horizontal);
  drag({90, 150}, {10, 150});
  input().wheel({50, 150}, -1);
  EXPECT_THAT(m_bounces, ElementsAre(6, 6, 8, 8));
}

TEST_F(Touches, AListKeepsItsPlaceWhenRowsAreAdded) {
  ListView* view = list(4);
  input().wheel(kInside, -1);
  EXPECT_THAT(m_bounces, IsEmpty());
  const Vec2 before = view->row(2)->worldPosition();
  view->setRowTemplate(Panel::create({100, 100}));
  view->appendFromTemplate();
  EXPECT_EQ(view->rowCount(), 5u);
  // The content grew from 400 to 500 points. A reader's row must not jump, so the list has to make
  // up for the added height.
  EXPECT_EQ(view->row(2)->worldPosition(), before);
}

TEST_F(Touches, ACheckBoxReportsTheUsersChangesOnly) {
  std::vector<bool> changes;
  CheckBox* box = add(make<CheckBox>(), *m_group);
  box->setFixedSize({200, 200});
  box->onChange([&](bool checked) { changes.push_back(checked); });
  box->setChecked(true);
  tap(kInside);
  // The single false shows two things: setChecked(true) took effect, or the tap would have given
  // true, and it was not reported.
  EXPECT_THAT(changes, ElementsAre(false));
}

TEST_F(Touches, ATextFieldEditsWholeCharactersWhileItHasTheKeyboard) {
  TextField* field = add(make<TextField>(), *m_group);
  field->setFixedSize({200, 200});
  field->setMaxLength(3);
  input().typeText("x");
  tap(kInside);
  input().typeText("é英雄z");
  // The limit counts characters, not bytes: these three take 2 + 3 + 3 = 8 bytes in UTF-8. "z" is
  // one too many, and "x" came before the field had the keyboard.
  EXPECT_EQ(field->text(), "é英雄");
  input().pressKey(Key::Backspace);
  field->setPassword(true);
  EXPECT_EQ(field->text(), "é英");
  EXPECT_EQ(field->shownText(), "**");

  field->removeFromParent();
  // The keyboard is checked a step after the removal, and must not stay with a field that has left
  // the stage.
  step();
  EXPECT_EQ(input().keyboardOwner(), nullptr);
}

TEST_F(Touches, ATextFieldTellsTheWidthOfWhatItShows) {
  TextField* field = add(make<TextField>(), *m_group);
  field->setFixedSize({200, 40});
  field->setHint("a long hint");
  // A hint is shown but is not content, so it has no width here.
  EXPECT_EQ(field->contentWidth(), 0);
  field->setText("ab");
  const float two = field->contentWidth();
  field->setText("abab");
  EXPECT_GT(two, 0);
  EXPECT_GT(field->contentWidth(), two);
  EXPECT_LT(field->textLeft(), 0);
}

}  // namespace
}  // namespace engine
