// text-burst: the instructions, in millions, from the moment a scroll list gets 100 new lines of
// mixed Chinese and Latin text, none of whose letters were drawn before, all at once, to half a
// second of frames after, with every frame drawn short of filling its pixels. The list shows what
// fits in it, under the screen's title and over its frame, both drawn before the lines came, as on
// any screen.
//
// All 100 lines are measured as they are set, from the font's tables; only the letters of the
// lines in view are loaded and rendered, once each.

#include <fmt/core.h>

#include <string>

#include "bench/Figure.h"
#include "engine/Director.h"
#include "engine/Files.h"
#include "engine/Surface.h"
#include "engine/draw/Picture.h"
#include "engine/draw/Renderer.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ListView.h"

namespace {

using namespace engine;

constexpr int kLines = 100;
constexpr int kChineseALine = 14;
constexpr float kFrameSeconds = 1.0f / 60;
constexpr int kFramesAfter = 30;
constexpr double kLimitMillions = 66;

std::string utf8(char32_t code) {
  std::string bytes;
  if (code < 0x800) {
    bytes += static_cast<char>(0xC0 | code >> 6);
  } else {
    bytes += static_cast<char>(0xE0 | code >> 12);
    bytes += static_cast<char>(0x80 | (code >> 6 & 0x3F));
  }
  bytes += static_cast<char>(0x80 | (code & 0x3F));
  return bytes;
}

/// Each line has Chinese characters that no other has, around a few Latin words.
std::string line(int number) {
  std::string text = fmt::format("Line {} says ", number);
  for (int i = 0; i < kChineseALine; ++i) {
    text += utf8(static_cast<char32_t>(0x4E00 + number * kChineseALine + i));
    if (i == kChineseALine / 2) text += fmt::format(" and {} ", number * 7);
  }
  return text;
}

}  // namespace

int main(int, char** argv) {
  bench::runUnderCallgrind(argv);
  Files::setSearchPaths({"content"});
  const Surface surface({.offscreen = true});
  Renderer renderer;
  renderer.setRasterizing(false);
  Director* director = Director::instance();
  director->runScene(Node::create());
  const auto frame = [&] {
    director->step(kFrameSeconds);
    renderer.beginFrame(surface.width(), surface.height());
    director->draw(renderer);
    renderer.endFrame();
  };
  // The font is open, and the list's frame and the screen's title, in letters that the lines do
  // not have, are drawn before the lines come.
  const TextStyle style{.size = 22, .align = Align::Left};
  Label::create("Ready", style);
  auto* title = Label::create("消息", {.size = 30});
  title->setPosition({450, 590});
  director->scene()->addChild(title);
  auto* list = make<ListView>();
  list->setSize({700, 560});
  list->setPosition({100, 20});
  list->setBackground(Picture::load("theme/window.png"), {32, 32, 32, 32});
  director->scene()->addChild(list);
  frame();

  const double instructions = bench::instructionsPerCall(
      [&] {
        for (int number = 0; number < kLines; ++number) {
          list->append(Label::create(line(number), style));
        }
        for (int i = 0; i <= kFramesAfter; ++i) frame();
      },
      1);
  bench::printFigure("text-burst", instructions / 1e6, kLimitMillions);
}
