#include "engine/Input.h"

#include <algorithm>
#include <utility>

namespace engine {
namespace {

void collectShownLayers(Node& node, std::vector<Ref<Layer>>& inDrawingOrder) {
  if (!node.isShown()) return;
  auto child = node.children().begin();
  const auto end = node.children().end();
  for (; child != end && (*child)->z() < 0; ++child) collectShownLayers(**child, inDrawingOrder);
  if (auto* layer = dynamic_cast<Layer*>(&node)) inDrawingOrder.emplace_back(layer);
  for (; child != end; ++child) collectShownLayers(**child, inDrawingOrder);
}

}  // namespace

std::vector<Ref<Layer>> Input::shownLayersTopmostFirst() const {
  std::vector<Ref<Layer>> layers;
  collectShownLayers(m_stage, layers);
  std::ranges::reverse(layers);
  return layers;
}

std::vector<Ref<Layer>> Input::touchReceivers() const {
  auto layers = shownLayersTopmostFirst();
  std::erase_if(layers, [](Layer* layer) { return !layer->isTouchEnabled(); });
  std::ranges::stable_sort(layers, {}, [](Layer* layer) { return layer->touchPriority(); });
  return layers;
}

void Input::touchBegan(Vec2 position) {
  touchCancelled();
  m_touch = {position, position, position};
  for (Layer* layer : touchReceivers()) {
    if (!layer->isOnStage() || !layer->onTouchBegan(m_touch)) continue;
    m_claimants.emplace_back(layer);
    if (layer->swallowsTouches()) break;
  }
}

void Input::touchMoved(Vec2 position) {
  moveFinger(position);
  tell(std::vector(m_claimants), &Layer::onTouchMoved);
}

void Input::touchEnded(Vec2 position) {
  if (position != m_touch.position) touchMoved(position);
  tell(std::exchange(m_claimants, {}), &Layer::onTouchEnded);
}

void Input::touchCancelled() { tell(std::exchange(m_claimants, {}), &Layer::onTouchCancelled); }

void Input::moveFinger(Vec2 position) {
  m_touch.previous = std::exchange(m_touch.position, position);
}

void Input::tell(const std::vector<Weak<Layer>>& layers, void (Layer::*phase)(const Touch&)) const {
  for (Layer* layer : layers) {
    if (layer && layer->isOnStage()) (layer->*phase)(m_touch);
  }
}

void Input::wheel(Vec2 position, float notchesUp) {
  for (Layer* layer : touchReceivers()) {
    if (layer->onWheel(position, notchesUp)) break;
  }
}

void Input::typeText(std::string_view utf8) {
  if (m_keyboardOwner) m_keyboardOwner->onText(utf8);
}

void Input::pressKey(Key key) {
  if (m_keyboardOwner) {
    key == Key::Backspace ? m_keyboardOwner->onBackspace() : giveKeyboardTo(nullptr);
  } else if (key == Key::Back) {
    for (Layer* layer : shownLayersTopmostFirst()) {
      if (layer->isOnStage() && layer->onBackKey()) break;
    }
  }
}

void Input::giveKeyboardTo(KeyboardReceiver* receiver) {
  KeyboardReceiver* former = std::exchange(m_keyboardOwner, receiver);
  if (former && former != receiver) former->onKeyboardLost();
}

}  // namespace engine
