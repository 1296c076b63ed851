/*
 * Builds a life bar with an optional jewel beside it, and scales the bar to the life that is left.
 * Everything hangs in a container that starts hidden, and only a flash brings it into view.
 */
#include "Classes/screens/battle/UIRoleBloodLayer.h"

#include "engine/Actions.h"
#include "engine/draw/Sprite.h"

using namespace engine;

namespace {

/// For the stones 1 to 4.
constexpr std::string_view kJewels[] = {"cocosui/icon/jewel_2.png", "cocosui/icon/jewel_1.png",
                                        "cocosui/icon/jewel_3.png", "cocosui/icon/jewel_4.png"};
constexpr float kJewelScale = 0.5f;
constexpr float kJewelGap = 2;
constexpr float kFlashSeconds = 1;

}  // namespace

bool UIRoleBloodLayer::init(int stone) {
  m_container = Node::create();
  m_container->setVisible(false);
  addChild(m_container);

  Sprite* background = Sprite::create("battle/ui/bloodbg.png");
  m_container->addChild(background);
  m_bar = Sprite::create("battle/ui/blood.png");
  m_bar->setName("life_bar");
  m_bar->setAnchor({0, 0});
  background->addChild(m_bar);

  if (stone >= 1 && stone <= std::ssize(kJewels)) {
    Sprite* jewel = Sprite::create(kJewels[stone - 1]);
    jewel->setScale(kJewelScale);
    jewel->setAnchor({0, 0});
    // The scaled width is taken off by hand: a picture 40 wide sits at -40 * 0.5 - 2 = -22 and
    // ends 2 units left of zero.
    jewel->setX(-jewel->size().width * kJewelScale - kJewelGap);
    background->addChild(jewel);
  }
  return true;
}

void UIRoleBloodLayer::setBloodPercent(float fraction, bool flash) {
  m_bar->setScale({fraction, 1});
  // Without a flash the bar takes its new length but the container's visibility stays as it is.
  if (!flash) return;
  m_container->setVisible(true);
  m_container->runAction(act::sequence({act::delay(kFlashSeconds), act::hide()}));
}
