/*
 * Loads layouts from JSON written by each test and checks the widgets that result. A screen draws
 * on the theme for colours, styles and fragments, so those files must be written before the screen
 * is loaded. Placement is read as world frames, and faults in the files as the list in
 * Content::reports, which also shows that damage still yields a usable widget.
 */
#include "engine/layout/Layouts.h"

#include <gmock/gmock.h>

#include "engine/widgets/Label.h"
#include "engine/widgets/ListView.h"
#include "tests/engine/TestStage.h"

namespace engine {

// GoogleTest finds this by the namespace of Rect, so it has to stay outside the unnamed one. A
// failure then reads like "390,230 100x50".
void PrintTo(const Rect& box, std::ostream* out) {
  *out << box.left() << ',' << box.bottom() << ' ' << box.size.width << 'x' << box.size.height;
}

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class LayoutFiles : public testing::Test, protected TestStage {
 protected:
  // The theme most tests start from. The "label" style reaches labels through their type, and
  // "title" builds on "big" but replaces its colour.
  LayoutFiles() {
    write("theme/theme.json", R"({
      "colors": {"gold": "#ffcc00"},
      "styles": {"label": {"fontSize": 11, "opacity": 200},
                 "big": {"type": "label", "fontSize": 30, "color": "#ff0000"},
                 "title": {"style": "big", "color": "gold"}}})");
  }

  Widget* load(std::string_view text) {
    // Each call rewrites the same screen.json, so what was cached from the former text has to go
    // first.
    Content::purgeCaches();
    write("screen.json", text);
    return add(Layouts::load("screen.json"));
  }

  // Dereferences the result of find, so the name must be on the stage.
  static Rect boxOf(std::string_view name) { return stage().find(name)->worldFrame(); }
};

TEST_F(LayoutFiles, SizesDocksAndStacksPlaceTheirNodes) {
  load(R"({"size": [400, 200], "at": [100, 100], "children": [
    {"name": "corner", "size": ["25%", -150], "dock": "top-right", "at": [10, 20]},
    {"name": "middle", "type": "image", "size": [40, 20], "children": [
      {"name": "badge", "size": [10, 10], "dock": "bottom-left"}]},
    {"type": "row", "gap": 10, "dock": "bottom", "children": [
      {"each": 3, "name": "cell{n}", "size": [20, 20]}]},
    {"type": "grid", "columns": 2, "gap": 5, "dock": "top-left", "children": [
      {"each": ["a", "b", "c"], "name": "{it}", "size": [10, 10]}]},
  ]})");
  // The parent spans 100 to 500 across and 100 to 300 up. A quarter of 400 is 100 and 200 - 150 is
  // 50; "at" moves the box inwards from its corner, so its right edge is at 490 and its top at
  // 280.
  EXPECT_EQ(boxOf("corner"), (Rect{{390, 230}, {100, 50}}));
  // Without a dock a node is centred: 300 - 20 and 200 - 10.
  EXPECT_EQ(boxOf("middle"), (Rect{{280, 190}, {40, 20}}));
  EXPECT_EQ(boxOf("badge"), (Rect{{280, 190}, {10, 10}}));
  // Three cells and two gaps make 80, centred on 300, so the row starts at 260 and its third cell
  // at 320.
  EXPECT_EQ(boxOf("cell3"), (Rect{{320, 100}, {20, 20}}));
  // The third item opens the second row of the grid: 300 - 10 - 5 - 10 = 275.
  EXPECT_EQ(boxOf("c"), (Rect{{100, 275}, {10, 10}}));

  // Two cells and a gap make 50, so the row now starts at 275 and cell3 at 305.
  stage().find<Widget>("cell1")->setEnabled(false);
  EXPECT_EQ(boxOf("cell3").left(), 305) << "the row closes up and stays centred";
  // Nor is the comma after the last child reported.
  EXPECT_THAT(Content::reports(), IsEmpty());
}

TEST_F(LayoutFiles, FragmentsTakeParametersAndStylesStack) {
  write("theme/box.json", R"({"defaults": {"width": 50, "caption": ""}, "size": ["{width}", 80],
    "children": [{"if": "{caption}", "name": "caption", "style": "title", "text": "{caption}!"},
                 {"name": "slot", "slot": true}]})");
  // The caption below starts with "@", so its words come from this source.
  Layouts::setTextSource([](std::string_view key) { return "text of " + std::string(key); });
  Widget* root = load(R"({"use": "box", "with": {"width": 300}, "tag": 4, "children": [
    {"name": "inner", "use": "box", "with": {"caption": "@hello"}}]})");
  // The source is set for all layouts, so it is taken away before it can reach another test.
  Layouts::setTextSource(nullptr);

  EXPECT_EQ(root->size(), (Size{300, 80}));
  EXPECT_EQ(root->tag(), 4);
  // Children given to a fragment go into its slot. The outer box has an empty caption, so its "if"
  // leaves that label out and the only "caption" is the inner one.
  EXPECT_EQ(root->find("inner")->parent(), root->find("slot"));
  const Label& caption = *root->find<Label>("caption");
  EXPECT_EQ(caption.parent()->name(), "inner");
  EXPECT_EQ(caption.text(), "text of hello!");
  EXPECT_EQ(caption.style().size, 30);
  // Gold from "title" wins over the red of "big", while the opacity of 200 from "label" is kept as
  // alpha.
  EXPECT_EQ(caption.color(), (Color{255, 204, 0, 200}));
}

TEST_F(LayoutFiles, ACloneIsDeepAndLeadsItsOwnLife) {
  Widget* root =
      load(R"({"children": [{"name": "list", "type": "list", "size": [90, 90], "children": [
    {"name": "row", "type": "label", "text": "one"}]}]})");
  Widget* twin = root->clone();
  twin->find<Label>("row")->setText("a longer text");
  EXPECT_EQ(twin->find<ListView>("list")->rowCount(), 1u);
  // Only the twin's label may have grown.
  EXPECT_GT(twin->find("row")->size().width, root->find("row")->size().width);
}

TEST_F(LayoutFiles, AnimationsPlayOnAfterAPurge) {
  Widget* root = load(R"({"children": [{"name": "box", "size": [10, 10], "at": [5, 5]}],
    "animations": {"in": [{"node": "box", "keys": [
      {"t": 0, "move": [100, 0], "opacity": 0}, {"t": 1, "move": [0, 0]}, {"t": 2, "opacity": 255}]}]}})");
  Layouts::playAnimation(*root, "screen.json", "in");
  const Node& box = *root->find("box");
  // The first key applies at once, before any step, and moves are relative to the layout's place:
  // 5 + 100.
  EXPECT_EQ(box.position().x, 105);
  Content::purgeCaches();
  step(1.5f);
  EXPECT_EQ(box.position().x, 5);
  // The key at 1 names no opacity, so the 0 before it holds until then. Halfway from 1 to 2 it is
  // 127.5, cut to 127; a straight line from 0 to 2 would give 191.
  EXPECT_EQ(box.opacity(), 127);
  EXPECT_EQ(Layouts::animationLength("screen.json", "in"), 2);
  // An animation that is not there has length 0.
  EXPECT_EQ(Layouts::animationLength("screen.json", "out"), 0);
}

TEST_F(LayoutFiles, DamageIsReportedOnceAndStoodInFor) {
  // Uses itself twice, so each level doubles the nodes and only a limit ends it.
  write("theme/loop.json", R"({"children": [{"use": "loop"}, {"use": "loop"}]})");
  const std::pair<std::string, const char*> cases[] = {
      {"{\n\"children\": [}", "screen.json: line 2"},
      {std::string(100000, '['), "screen.json: line 1"},
      {"[]", "screen.json: a layout must be"},
      {R"({"type": "node"})", "screen.json: the root is not a widget"},
      {R"({"type": "carousel"})", "\"carousel\""},
      {R"({"style": "fancy"})", "\"fancy\""},
      {R"({"fill": "#12"})", "\"#12\""},
      {R"({"colour": "gold"})", "\"colour\""},
      {R"({"use": "absent"})", "theme/absent.json"},
      {R"({"use": "loop"})", "too deep or too large"},
      {R"({"children": [{"each": 1e9}]})", "too deep or too large"},
  };
  for (const auto& [text, report] : cases) {
    SCOPED_TRACE(report);
    Content::clearReports();
    EXPECT_NE(load(text), nullptr);
    // The second load follows a purge and reads the damaged file again, yet ElementsAre with one
    // matcher allows a single report.
    EXPECT_NE(load(text), nullptr);
    EXPECT_THAT(Content::reports(), ElementsAre(HasSubstr(report)));
  }

  Content::clearReports();
  EXPECT_TRUE(add(Layouts::load("absent.json"))->isShownOnStage());
  EXPECT_TRUE(add(Layouts::load("absent.json"))->isShownOnStage());
  EXPECT_THAT(Content::reports(), ElementsAre(HasSubstr("absent.json: the file is missing")));
}

TEST_F(LayoutFiles, AStyleThatNamesAMissingOneIsReportedForEachFileThatUsesIt) {
  // Replaces the fixture's theme. The missing name is inside the theme, but the reports must name
  // the screens that led to it.
  write("theme/theme.json", R"({"styles": {"shiny": {"style": "gone", "fontSize": 12}}})");
  write("first.json", R"({"style": "shiny"})");
  write("second.json", R"({"children": [{"type": "label", "style": ["shiny"]}]})");
  Content::purgeCaches();
  add(Layouts::load("first.json"));
  add(Layouts::load("second.json"));
  EXPECT_THAT(Content::reports(), ElementsAre(HasSubstr("first.json: the theme has no style"),
                                              HasSubstr("second.json: the theme has no style")));
}

TEST_F(LayoutFiles, AWidgetThatIsMissingOrOfAnotherKindIsMadeUpOnce) {
  Widget* root = load(R"({"children": [{"name": "title"}]})");
  Label& title = Layouts::require<Label>(*root, "screen.json", "title");
  // "title" exists but is no Label, so the first call made one; this call must find it again
  // without a second report.
  EXPECT_EQ(&Layouts::require<Label>(*root, "screen.json", "title"), &title);
  EXPECT_TRUE(title.isShownOnStage());
  EXPECT_THAT(Content::reports(), ElementsAre(HasSubstr("screen.json: there is no \"title\"")));
}

}  // namespace
}  // namespace engine
