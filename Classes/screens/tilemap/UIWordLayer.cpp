/*
 * Places the talk bubble beside a stage point and turns it away from the right and upper edges.
 */
#include "Classes/screens/tilemap/UIWordLayer.h"

#include "Classes/ui/kit/Texts.h"

using engine::Vec2;

namespace {

constexpr Vec2 kTextInBubble = {128, 85};

}  // namespace

bool UIWordLayer::init() {
  loadLayout("cocosui/duihuashijian.json", TouchPriority::Window);
  setVisible(false);
  return true;
}

// Compares the bubble's far edges with the limits. For the point (900, 400), 900 + 250 exceeds
// 1024 and 400 + 140 exceeds 450, so it is mirrored and flipped and goes to (902, 460). For (100,
// 100) neither holds and it goes to (85, 225).
UIWordLayer::Placement UIWordLayer::placementFor(Vec2 point) {
  constexpr float kStageWidth = 1024;
  constexpr float kBubbleWidth = 250;
  constexpr float kTextTop = 450;
  constexpr float kBubbleHeight = 140;
  const bool mirrored = point.x + kBubbleWidth > kStageWidth;
  const bool flipped = point.y + kBubbleHeight > kTextTop;
  return {.position = {point.x + (mirrored ? 2.0f : -15.0f), point.y + (flipped ? 60.0f : 125.0f)},
          .mirrored = mirrored,
          .flipped = flipped};
}

void UIWordLayer::reSetBox(Vec2 point, std::string_view text) {
  const Placement placement = placementFor(point);
  engine::Widget& bubble = m_layout.get("dyimg_talkimg");
  engine::Label& words = m_layout.label("dylab_talkword");
  // The words turn with the bubble and once more on their own, so they read the right way.
  for (engine::Node* node :
       {static_cast<engine::Node*>(&bubble), static_cast<engine::Node*>(&words)}) {
    // The angle is also set back to 0, because the same bubble is used again and may still be
    // turned from the last text.
    node->setRotationY(placement.mirrored ? 180 : 0);
    node->setRotationX(placement.flipped ? 180 : 0);
  }
  bubble.setPosition(placement.position);
  words.setPosition(kTextInBubble);
  words.setText(withLineBreaks(text));
  setVisible(true);
}
