/*
 * Plays one finger by feeding touches into the session's input and letting frames pass between
 * them. The last point is kept, so a move starts from it and a release happens at it. Who received
 * a touch is read from the input's list of claimants.
 */
#include "hosts/desktop/journey/Finger.h"

#include <algorithm>

#include "engine/Director.h"
#include "engine/widgets/TouchGroup.h"

namespace journey {
namespace {

using namespace engine;

constexpr int kMovingFrames = 15;
constexpr int kRestingFrames = 10;
constexpr int kPressedFrames = 2;

bool isWithin(const Node* node, const Node* ancestor) {
  while (node && node != ancestor) node = node->parent();
  // The walk ends at null when `ancestor` is not on the way up; a node is within itself.
  return node != nullptr;
}

/// Who has the touch: the layer that swallowed it, or else all that claimed it. A touch group
/// stands for its touched widget.
std::vector<const Node*> takers() {
  std::vector<const Node*> nodes;
  for (const Layer* layer : Director::instance()->input().claimants()) {
    if (!layer) continue;
    // A swallowing layer discards those listed before it.
    if (layer->swallowsTouches()) nodes.clear();
    const auto* group = dynamic_cast<const TouchGroup*>(layer);
    const Node* widget = group ? group->touchedWidget() : nullptr;
    nodes.push_back(widget ? widget : layer);
  }
  return nodes;
}

}  // namespace

void Finger::press(Vec2 point) {
  m_point = point;
  m_session.input([&](Input& input) { input.touchBegan(point); });
}

void Finger::moveTo(Vec2 point) {
  const Vec2 start = m_point;
  for (int frame = 1; frame <= kMovingFrames + kRestingFrames; ++frame) {
    m_session.frame();
    // Going from 0 to 30, frame 1 is at 2 and frame 15 at 30; the cap holds it there for the 10
    // resting frames.
    m_point = start + (point - start) * std::min(static_cast<float>(frame) / kMovingFrames, 1.0f);
    m_session.input([&](Input& input) { input.touchMoved(m_point); });
  }
}

void Finger::release() {
  m_session.run(kPressedFrames * Session::kFrameSeconds);
  m_session.input([&](Input& input) { input.touchEnded(m_point); });
  m_session.settle();
}

bool Finger::isOn(const Node& node) {
  return std::ranges::any_of(takers(), [&](const Node* taker) {
    return isWithin(taker, &node) || isWithin(&node, taker);
  });
}

std::string Finger::describeTaker() {
  const auto nodes = takers();
  if (nodes.empty()) return "nothing";
  std::string path;
  // Names are put in front on the way up, and nodes without one are skipped.
  for (const Node* node = nodes.back(); node; node = node->parent()) {
    if (!node->name().empty()) path = node->name() + (path.empty() ? "" : "/") + path;
  }
  return path.empty() ? "a node without a name" : path;
}

}  // namespace journey
