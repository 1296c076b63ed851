/*
 * Builds the roller in `init`: its pictures, and a clipped window whose inner node is what
 * `content` hands out, so `content` needs `init` to have run.
 */
#include "Classes/ui/widgets/RollLayer.h"

#include "Classes/ui/kit/UIUtil.h"
#include "engine/draw/Sprite.h"

using namespace engine;

namespace {

constexpr float kWindowWidth = 634;
constexpr Vec2 kMarkerPosition{400, 227};
// In the marker's own coordinates, as the arrow is its child.
constexpr Vec2 kArrowOnMarker{64, 35};

Sprite& addSprite(Node& parent, std::string_view file, Vec2 position) {
  Sprite* sprite = Sprite::create(file);
  sprite->setPosition(position);
  parent.addChild(sprite);
  return *sprite;
}

}  // namespace

bool RollLayer::init(float windowHeight) {
  addSprite(*this, "teamsrc/roller.png", kStageCenter);
  Sprite& marker = addSprite(*this, "teamsrc/transelect.png", kMarkerPosition);
  addSprite(marker, "teamsrc/selectjian.png", kArrowOnMarker);

  const Size size{kWindowWidth, windowHeight};
  // Centres the window: at height 350 its corner lies 317 and 175 short of the stage's centre.
  Node* window = UIUtil::createClipper(kStageCenter - size.center(), size);
  m_content = Node::create();
  window->addChild(m_content);
  addChild(window);

  addSprite(*this, "teamsrc/zhezhao2.png", kStageCenter);
  return true;
}
