#pragma once

#include <functional>
#include <vector>

#include "engine/Node.h"

namespace engine {

/// A change of a node over time. An action object serves one node at a time.
class Action {
 public:
  /// What `advance` returns while the action goes on.
  static constexpr float kRunning = -1;

  virtual ~Action() = default;
  /// Begins, or begins again, from the node's present state.
  virtual void start(Node&) {}
  /// Returns the seconds left over when the action has ended, else `kRunning`.
  virtual float advance(Node& node, float seconds) = 0;

  // So that a timeline need not pass through every action made of others at every frame.

  /// Advances a part, if that does not end it, and says whether it did.
  using Step = bool (*)(Action& part, Node& node, float seconds);
  /// An action, made of none, and the way to advance it by itself.
  struct Part {
    Action* action = nullptr;
    Step step = nullptr;
  };
  /// The part that this action is running by itself, and that therefore may be advanced alone
  /// until it would end; none when there is none.
  virtual Part runningPart() { return {}; }
};

/// The actions. Durations are seconds; one of zero or less completes in its first frame.
namespace act {

/// Maps the elapsed share of a duration, 0 to 1, to the share of the change made.
using Easing = float (*)(float);
float linear(float t);
float easeIn(float t);
float easeOut(float t);
float easeInOut(float t);
/// Overshoots a little and settles.
float easeBack(float t);

/// An action of one's own: `apply` is called each frame with the progress, last with exactly 1.
ActionPtr tween(float duration, std::function<void(Node&, float)> apply, Easing easing = linear);

/// Moves by an offset add up: several can run on one node, and it can be placed meanwhile.
ActionPtr moveBy(float duration, Vec2 offset, Easing easing = linear);
ActionPtr jumpBy(float duration, Vec2 offset, float height, int jumps);

ActionPtr moveTo(float duration, Vec2 position, Easing easing = linear);
ActionPtr bezierTo(float duration, Vec2 control1, Vec2 control2, Vec2 end);
ActionPtr scaleTo(float duration, float scale, Easing easing = linear);
ActionPtr scaleTo(float duration, Vec2 scale, Easing easing = linear);
ActionPtr rotateBy(float duration, float degrees, Easing easing = linear);
ActionPtr rotateTo(float duration, float degrees, Easing easing = linear);
ActionPtr fadeTo(float duration, int opacity);
inline ActionPtr fadeIn(float duration) { return fadeTo(duration, 255); }
inline ActionPtr fadeOut(float duration) { return fadeTo(duration, 0); }
ActionPtr tintTo(float duration, Color color);
ActionPtr blink(float duration, int times);
ActionPtr delay(float duration);

ActionPtr place(Vec2 position);
ActionPtr show();
ActionPtr hide();
ActionPtr removeSelf();
ActionPtr call(std::function<void()> work);

/// One after the other. Stopping or removing the node in one step drops the steps after it.
ActionPtr sequence(std::vector<ActionPtr> steps);
/// Side by side, until the last has ended.
ActionPtr spawn(std::vector<ActionPtr> parts);
ActionPtr repeat(ActionPtr action, int times);
ActionPtr forever(ActionPtr action);

}  // namespace act
}  // namespace engine
