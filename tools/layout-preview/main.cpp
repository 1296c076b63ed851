// layout-preview LAYOUT OUT.png: draws a layout of the built content off-screen, to judge its look.

#include <fmt/core.h>

#include "cscommon/tables/CF_TableData.h"
#include "cscommon/tables/GeneralTables.h"
#include "engine/Content.h"
#include "engine/Director.h"
#include "engine/Files.h"
#include "engine/Surface.h"
#include "engine/draw/Image.h"
#include "engine/draw/Renderer.h"
#include "engine/layout/Layouts.h"
#include "engine/widgets/Panel.h"

namespace {

/// Far enough into the armatures' movements for them to show something.
constexpr float kSettlingSeconds = 0.4f;

// A missing key stands in for its own text, so the picture is still drawn, while the report makes
// main return 1.
std::string uiText(std::string_view key) {
  const auto& row = UITextTable::instance()->getUITextElement(std::string(key));
  if (row.valid) return std::string(row.SCRIPT);
  engine::Content::report(key, "there is no such UI text");
  return std::string(key);
}

engine::Image preview(std::string_view layout) {
  // Declared before the renderer, so it is also destroyed after it.
  const engine::Surface surface({.offscreen = true});
  engine::Renderer renderer;
  engine::Panel* scene = engine::Panel::create(engine::kStageSize);
  scene->setBackground(engine::Picture::load("theme/page.jpg"), {});
  scene->addChild(engine::Layouts::loadScene(layout));

  engine::Director* director = engine::Director::instance();
  director->runScene(scene);
  // A single step takes the scene to the moment that is drawn.
  director->step(kSettlingSeconds);
  renderer.beginFrame(surface.width(), surface.height());
  director->draw(renderer);
  renderer.endFrame();
  director->reset();
  // The pixels have to be fetched here, while the surface and the renderer still exist.
  return renderer.readPixels();
}

}  // namespace

int main(int argc, char** argv) try {
  if (argc != 3) {
    fmt::print(stderr, "usage: layout-preview LAYOUT OUT.png\n");
    return 2;
  }
  // The order matters: the roots and tables come first, and the text source is set before the
  // preview loads a layout, as uiText looks its keys up in the loaded tables.
  engine::Files::setContentRoots({SIXFOLD_CONTENT_DIR});
  CF_TableData::instance()->loadTable_INIT(SIXFOLD_CONTENT_DIR "/table/");
  engine::Layouts::setTextSource(uiText);
  if (!preview(argv[1]).savePng(argv[2])) {
    throw std::runtime_error(fmt::format("cannot write {}", argv[2]));
  }
  // By now the picture is saved, so status 1 can also come with a finished PNG.
  return engine::Content::reports().empty() ? 0 : 1;
} catch (const std::exception& error) {
  fmt::print(stderr, "layout-preview: {}\n", error.what());
  return 1;
}
