#include "Classes/screens/servant/ServantExpLayer.h"

#include "engine/draw/ClipNode.h"
#include "engine/draw/Polygon.h"
#include "engine/draw/Sprite.h"
#include "engine/widgets/Label.h"

using namespace engine;

namespace {

constexpr Rect kFullBar{{-81, -8}, {162, 17}};
constexpr float kBarX = 25;
constexpr Vec2 kLevelAt{-80, 0};

}  // namespace

bool ServantExpLayer::init() {
  addChild(Sprite::create("train/expbar2.png"));
  m_window = Polygon::createRect(kFullBar);
  ClipNode* clip = ClipNode::create(m_window);
  clip->setPosition({kBarX, 0});
  clip->addChild(Sprite::create("train/expbar.png"));
  addChild(clip);
  m_level = Label::create("", {.font = "fonts/stxihei.ttf", .size = 18});
  m_level->setPosition(kLevelAt);
  addChild(m_level);
  setExpPos(0);
  setLevel(0);
  return true;
}

void ServantExpLayer::setExpPos(float ratio) {
  const Vec2 corner = kFullBar.origin;
  const float width = kFullBar.size.width * ratio;
  const float height = kFullBar.size.height;
  m_window->setCorners({corner,
                        {corner.x + width, corner.y},
                        {corner.x + width, corner.y + height},
                        {corner.x, corner.y + height}});
}

void ServantExpLayer::setLevel(int level) { m_level->setText("LV" + std::to_string(level)); }
