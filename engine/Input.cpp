#include "engine/Input.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace engine {
namespace {

/// A node's place in the drawing order, as the steps from the stage down to it: a step to a child
/// is odd, and the node itself, drawn after its children with a negative z, an even end. Later
/// in the drawing order is larger.
using DrawingPlace = std::vector<size_t>;

/// Null when the node is not shown on that stage.
std::optional<DrawingPlace> drawingPlace(const Node& node, const Node& stage) {
  const auto& children = node.children();
  const auto behind = std::ranges::find_if(children, [](Node* child) { return child->z() >= 0; });
  DrawingPlace place{2 * static_cast<size_t>(behind - children.begin())};
  const Node* at = &node;
  for (; at->parent(); at = at->parent()) {
    if (!at->isShown()) return std::nullopt;
    const auto& siblings = at->parent()->children();
    const auto index = static_cast<size_t>(std::ranges::find(siblings, at) - siblings.begin());
    place.push_back(2 * index + 1);
  }
  if (at != &stage || !at->isShown()) return std::nullopt;
  std::ranges::reverse(place);
  return place;
}

}  // namespace

std::vector<Ref<Layer>> Input::shownLayersTopmostFirst(bool touchEnabledOnly) const {
  std::vector<std::pair<DrawingPlace, Layer*>> shown;
  for (Layer* layer : Layer::all()) {
    if (touchEnabledOnly && !layer->isTouchEnabled()) continue;
    if (auto place = drawingPlace(*layer, m_stage)) shown.emplace_back(std::move(*place), layer);
  }
  std::ranges::sort(shown, std::ranges::greater{}, &std::pair<DrawingPlace, Layer*>::first);
  std::vector<Ref<Layer>> layers;
  layers.reserve(shown.size());
  for (const auto& entry : shown) layers.emplace_back(entry.second);
  return layers;
}

std::vector<Ref<Layer>> Input::touchReceivers() const {
  auto layers = shownLayersTopmostFirst(true);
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
    for (Layer* layer : shownLayersTopmostFirst(false)) {
      if (layer->isOnStage() && layer->onBackKey()) break;
    }
  }
}

void Input::giveKeyboardTo(KeyboardReceiver* receiver) {
  KeyboardReceiver* former = std::exchange(m_keyboardOwner, receiver);
  if (former && former != receiver) former->onKeyboardLost();
}

}  // namespace engine
