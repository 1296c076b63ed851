/*
 * Turns each log line into a green label in one container node, which a drag moves as a whole.
 */
#include "Classes/ui/root/GameLogLayer.h"

#include "engine/widgets/Label.h"

using namespace engine;

namespace {

constexpr Vec2 kFirstLine{0, 16};
constexpr Size kLineSize{928, 24};
constexpr float kLeftMargin = 128;
constexpr Color kGreen{0, 255, 0};

}  // namespace

bool GameLogLayer::init() {
  m_lines = Node::create();
  m_lines->setX(kLeftMargin);
  addChild(m_lines);
  setTouchEnabled(true);
  // Touches also reach what lies below, so the game can be played under the log.
  setSwallowsTouches(false);
  m_sLogLayer = this;
  Log::setSink(this);
  return true;
}

GameLogLayer::~GameLogLayer() {
  // A newer layer may have become the sink since; the older one must not detach it.
  if (m_sLogLayer != this) return;
  m_sLogLayer = nullptr;
  Log::setSink(nullptr);
}

void GameLogLayer::pushLog(std::string_view text) {
  Label* line =
      Label::create(text, {.font = "fonts/stxihei.ttf", .size = 20, .align = Align::Left});
  line->setMaxWidth(kLineSize.width);
  line->setColor(kGreen);
  line->setAnchor({0, 0.5f});
  // Lines stack upwards by count: y is 16, then 40, then 64.
  line->setPosition(kFirstLine + Vec2{0, kLineSize.height * m_lines->children().size()});
  m_lines->addChild(line);
}

void GameLogLayer::onTouchMoved(const Touch& touch) {
  m_lines->setY(m_lines->position().y + touch.position.y - touch.previous.y);
}
