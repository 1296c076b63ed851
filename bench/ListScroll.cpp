// list-scroll-2000: the 99th percentile, in thousands of the game thread's instructions counted by
// callgrind, of the frames of the attribute hub's list holding 2,000 servants' heads, five to a
// row, swiped from the first row to the last, touches included. A count reads the same on a loaded
// machine. Each frame does all its drawing work but fills no pixel: the software driver's filling,
// a graphics chip's work, would outweigh the game's many times over. A pack holds no more than 400
// servants, so the rows are copies of the hub's own head cell, with the sample world's portraits.
//
// Offering each touch to every layer found by a search of the whole tree, and looking for the
// touched widget in every row, in view or not, put the 99th percentile of the frames' processor
// time at 9 to 10 ms, where it reads 0.5 to 0.9 ms now.

#include <fmt/core.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench/Figure.h"
#include "engine/Director.h"
#include "engine/Files.h"
#include "engine/Surface.h"
#include "engine/draw/Renderer.h"
#include "engine/layout/Layouts.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/TouchGroup.h"
#include "hosts/desktop/journey/Instructions.h"

namespace {

using namespace engine;

constexpr int kServants = 2000;
constexpr int kColumns = 5;
constexpr Size kCellSize{108, 130};
constexpr float kFrameSeconds = 1.0f / 60;
/// A swipe up the list, a little each frame, and the frames that it then coasts.
constexpr Vec2 kSwipeStart{512, 120};
constexpr float kSwipeStep = 30;
constexpr int kSwipeFrames = 11;
constexpr int kCoastFrames = 10;
constexpr int kMostSwipes = 1000;
constexpr double kLimitThousands = 1350;

constexpr const char* kPortraits[] = {"headshow/amber.png", "headshow/ash_newt.png",
                                      "headshow/barn_rat.png", "headshow/bastian.png",
                                      "headshow/briar_adder.png"};

/// A row of heads, each of which can be tapped, as on the hub's list.
Widget* rowOf(const Widget& cell, int first) {
  auto* row = Panel::create({kCellSize.width * kColumns, kCellSize.height});
  for (int column = 0; column < kColumns; ++column) {
    const int servant = first + column;
    Widget* head = cell.clone();
    head->setPosition(
        {kCellSize.width * (static_cast<float>(column) + 0.5f), kCellSize.height / 2});
    if (auto* portrait = head->find<ImageView>("dyimg_headshow")) {
      portrait->load(kPortraits[servant % std::size(kPortraits)]);
      portrait->onTap([] {});
    }
    if (auto* level = head->find<Label>("dylab_level"))
      level->setText(fmt::format("lv.{}", servant % 60 + 1));
    row->addChild(head);
  }
  return row;
}

}  // namespace

int main(int, char** argv) {
  // The decoding threads' work falls in whichever frame is under way when they run.
  bench::runUnderCallgrind(argv, bench::Counted::CallingThread);
  Files::setSearchPaths({"content"});
  const Surface surface({.offscreen = true});
  Renderer renderer;
  renderer.setRasterizing(false);
  renderer.setWarming(false);
  Director* director = Director::instance();
  director->runScene(Node::create());
  auto* group = TouchGroup::create();
  director->scene()->addChild(group);
  auto* list = make<ListView>();
  list->setSize({kCellSize.width * kColumns + 8, 398});
  list->setPosition({230, 80});
  group->addChild(list);
  Widget* cell = Layouts::load("cocosui/HeroServant.json");
  for (int first = 0; first < kServants; first += kColumns) list->append(rowOf(*cell, first));

  Input& input = director->input();
  std::vector<double> frames;
  const auto frame = [&](auto&& touch) {
    journey::instructions::cut();
    touch();
    director->step(kFrameSeconds);
    renderer.beginFrame(surface.width(), surface.height());
    director->draw(renderer);
    renderer.endFrame();
    const auto counted = journey::instructions::sinceLastReading();
    if (!counted) std::exit(EXIT_FAILURE);
    frames.push_back(*counted / 1e3);
  };
  journey::instructions::restart(journey::instructions::Threads::Calling);
  // The pictures of the first page are ready, as the screen's opening waits for them.
  for (int i = 0; i < kCoastFrames; ++i) frame([] {});
  frames.clear();

  const Widget* last = list->row(list->rowCount() - 1);
  for (int swipe = 0;
       swipe < kMostSwipes && last->worldFrame().bottom() < list->worldFrame().bottom(); ++swipe) {
    Vec2 finger = kSwipeStart;
    frame([&] { input.touchBegan(finger); });
    for (int step = 0; step < kSwipeFrames; ++step) {
      finger.y += kSwipeStep;
      frame([&] { input.touchMoved(finger); });
    }
    frame([&] { input.touchEnded(finger); });
    for (int i = 0; i < kCoastFrames; ++i) frame([] {});
  }
  std::ranges::sort(frames);
  bench::printFigure("list-scroll-2000", frames[frames.size() * 99 / 100], kLimitThousands);
}
