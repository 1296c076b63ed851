/*
 * Draws a button from two images of the same file, one in colour and one grey, of which one is
 * visible at a time. The touchable flag decides which, so setItemEnabled() changes the flag and
 * then refreshes the visibility. Touches reach react(), which starts the shrinking or growing when
 * the pressed state changes. Captions are children of the images, so they hide and shrink with
 * them.
 */
#include "Classes/ui/widgets/CCMenuItemSpriteSimple.h"

#include <utility>

#include "Classes/ui/widgets/GraySprite.h"
#include "engine/Actions.h"
#include "engine/widgets/Label.h"

using namespace engine;

namespace {

constexpr Color kCaptionColor{255, 255, 204};
constexpr float kPressedScale = 0.9f;
constexpr float kPressSeconds = 0.05f;

void setCaption(Node& image, std::string_view text, float size) {
  Label* caption = Label::create(text, {.font = "cocosui/huakangyuanti.ttf", .size = size});
  caption->setColor(kCaptionColor);
  caption->setPosition(image.size().center());
  // The old caption goes first, so repeated calls do not pile up labels. The new one has the
  // default colour again, so setStringColor() must follow the text.
  image.removeAllChildren();
  image.addChild(caption);
}

}  // namespace

CCMenuItemSpriteSimple* CCMenuItemSpriteSimple::create(std::string_view file,
                                                       std::function<void()> handler) {
  auto* item = make<CCMenuItemSpriteSimple>();
  item->initWithNormalSprite(file, std::move(handler));
  return item;
}

void CCMenuItemSpriteSimple::initWithNormalSprite(std::string_view file,
                                                  std::function<void()> handler) {
  m_normalImage = Sprite::create(file);
  m_disabledImage = GraySprite::create(file);
  addChild(m_normalImage);
  addChild(m_disabledImage);
  setAnchor({0.5f, 0.5f});
  setSize(m_normalImage->size());
  onTap(std::move(handler));
  updateImagesVisibility();
}

void CCMenuItemSpriteSimple::setItemEnabled(bool enabled) {
  setTouchable(enabled);
  updateImagesVisibility();
}

void CCMenuItemSpriteSimple::setNormalString(std::string_view text, float size) {
  setCaption(*m_normalImage, text, size);
}

void CCMenuItemSpriteSimple::setDisableString(std::string_view text, float size) {
  setCaption(*m_disabledImage, text, size);
}

void CCMenuItemSpriteSimple::setString(std::string_view text, float size) {
  setNormalString(text, size);
  setDisableString(text, size);
}

void CCMenuItemSpriteSimple::setStringColor(Color color) {
  for (const Node* image : {m_normalImage, m_disabledImage}) {
    for (Node* caption : image->children()) caption->setColor(color);
  }
}

void CCMenuItemSpriteSimple::react(TouchPhase) {
  // exchange() stores the new state and returns the old one, so moves during a press do not
  // restart the animation.
  if (std::exchange(m_selected, isPressed()) == isPressed()) return;
  m_selected ? selected() : unselected();
}

void CCMenuItemSpriteSimple::selected() {
  // Only the coloured image is scaled, as the grey one shows only while the item takes no touches.
  m_normalImage->runAction(act::scaleTo(kPressSeconds, kPressedScale));
}

void CCMenuItemSpriteSimple::unselected() {
  m_normalImage->runAction(act::scaleTo(kPressSeconds, 1));
}

void CCMenuItemSpriteSimple::updateImagesVisibility() {
  m_normalImage->setVisible(isTouchable());
  m_disabledImage->setVisible(!isTouchable());
}
