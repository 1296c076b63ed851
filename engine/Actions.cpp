/*
 * Builds the animations that run on a node: timed changes of position, scale, angle, opacity, tint
 * and visibility, and the combinations that chain, overlap or repeat them. The factory functions
 * at the end wrap small change objects in one timed class or put actions into a combining one. An
 * action must be started before it is advanced; advancing gives back the seconds it did not need,
 * or `kRunning`, and the combining classes use that remainder to lose no time between steps.
 * Progress lives in the action object, so one object cannot run in two places at once.
 */
#include "engine/Actions.h"

#include <algorithm>
#include <utility>

#include "engine/Timeline.h"

namespace engine::act {
namespace {

/// The base of all that takes a fixed time. `Change` has `start(Node&)` and `apply(Node&, float)`.
template <class Change>
class Timed final : public Action {
 public:
  Timed(float duration, Easing easing, Change change)
      : m_duration(std::max(0.0f, duration)), m_easing(easing), m_change(std::move(change)) {}

  void start(Node& node) override {
    m_elapsed = 0;
    m_change.start(node);
  }

  // At the end the change gets exactly 1, whatever the easing would give, so it lands on its
  // target. A duration of 0 is over at once and hands back all the seconds; the division is then
  // never reached.
  float advance(Node& node, float seconds) override {
    m_elapsed += seconds;
    const bool over = m_elapsed >= m_duration;
    m_change.apply(node, over ? 1 : ease(m_elapsed / m_duration));
    return over ? m_elapsed - m_duration : kRunning;
  }

  Part runningPart() override {
    // Chosen here, so that a linear change calls nothing more at each frame.
    return {this, m_easing == linear ? &advanceUnlessEnding<false> : &advanceUnlessEnding<true>};
  }

 private:
  // The short way for a frame in the middle of a change. It returns false before altering anything
  // when the change would end, so the same seconds can still go to `advance`, which alone finishes
  // it and works out the remainder.
  template <bool kEased>
  static bool advanceUnlessEnding(Action& part, Node& node, float seconds) {
    auto& timed = static_cast<Timed&>(part);
    const float elapsed = timed.m_elapsed + seconds;
    if (elapsed >= timed.m_duration) return false;
    timed.m_elapsed = elapsed;
    const float t = elapsed / timed.m_duration;
    timed.m_change.apply(node, kEased ? timed.m_easing(t) : t);
    return true;
  }

  float ease(float t) const { return m_easing == linear ? t : m_easing(t); }

  float m_duration;
  float m_elapsed = 0;
  Easing m_easing;
  Change m_change;
};

template <class Change>
ActionPtr timed(float duration, Easing easing, Change change) {
  return std::make_shared<Timed<Change>>(duration, easing, std::move(change));
}

/// A change from whatever `read` finds at the start; `write` gets that value and the progress.
template <class Read, class Write>
ActionPtr fromStart(float duration, Easing easing, Read read, Write write) {
  struct Change {
    Read read;
    Write write;
    // Decayed, so that a getter returning a reference still leaves a copy of the starting value
    // here.
    std::decay_t<std::invoke_result_t<Read, Node&>> first{};

    void start(Node& node) { first = std::invoke(read, node); }
    void apply(Node& node, float t) { write(node, first, t); }
  };
  return timed(duration, easing, Change{read, write});
}

/// A move along `path(start, t)`, shifted by whatever else moves the node meanwhile.
template <class Path>
ActionPtr along(float duration, Easing easing, Path path) {
  struct Change {
    Path path;
    Vec2 first{}, last{}, drift{};

    void start(Node& node) {
      first = last = node.position();
      drift = {};
    }
    void apply(Node& node, float t) {
      // What the node moved since the last call is someone else's doing and is kept. If this path
      // put it at (50, 0) and it now stands at (50, 10), the drift is (0, 10) and a path ending at
      // (100, 0) ends at (100, 10). Two such moves therefore add up.
      drift += node.position() - last;
      last = path(first, t) + drift;
      node.setPosition(last);
    }
  };
  return timed(duration, easing, Change{path});
}

template <class Value>
Value mix(Value from, Value to, float t) {
  // At 1 the target itself is returned, free of rounding. Whole numbers are cut off in between:
  // 255 to 0 at 0.5 gives 127.
  return t == 1 ? to : static_cast<Value>(from + (to - from) * t);
}

// The work runs in the first `advance`, not in `start`, and uses up no time, so a sequence goes on
// to its next step within the same frame.
ActionPtr instantly(std::function<void(Node&)> work) {
  return tween(0, [work = std::move(work)](Node& node, float) { work(node); });
}

class Sequence final : public Action {
 public:
  explicit Sequence(std::vector<ActionPtr> steps) : m_steps(std::move(steps)) {}

  void start(Node& node) override { startStep(node, 0); }

  Part runningPart() override {
    return m_current < m_steps.size() ? m_steps[m_current]->runningPart() : Part{};
  }

  float advance(Node& node, float seconds) override {
    while (m_current < m_steps.size()) {
      // The remainder of one step feeds the next. With two steps of 0.3 s and a frame of 0.5 s,
      // the first leaves 0.2 s, which the second gets right after its start.
      seconds = m_steps[m_current]->advance(node, seconds);
      // A step's own work may stop the action, so this is asked before the next step is started.
      if (seconds == kRunning || Timeline::isCurrentActionStopped()) return kRunning;
      startStep(node, m_current + 1);
    }
    return seconds;
  }

 private:
  // A step starts only when its turn comes, so it reads the values that the steps before it left
  // on the node.
  void startStep(Node& node, size_t index) {
    m_current = index;
    if (index < m_steps.size()) m_steps[index]->start(node);
  }

  std::vector<ActionPtr> m_steps;
  size_t m_current = 0;
};

class Spawn final : public Action {
 public:
  explicit Spawn(std::vector<ActionPtr> parts) : m_parts(std::move(parts)) {}

  void start(Node& node) override {
    m_running = m_parts;
    for (const ActionPtr& part : m_parts) part->start(node);
  }

  // Every part gets the full time, and the smallest remainder counts: parts of 0.3 s and 0.5 s in
  // a frame of 0.6 s leave 0.1 s. Finished parts are only cleared in the loop and erased after it,
  // as erasing would upset the iteration.
  float advance(Node& node, float seconds) override {
    float leftOver = seconds;
    for (ActionPtr& part : m_running) {
      const float left = part->advance(node, seconds);
      if (Timeline::isCurrentActionStopped()) return kRunning;
      if (left != kRunning) part = nullptr;
      leftOver = std::min(leftOver, left);
    }
    std::erase(m_running, nullptr);
    return m_running.empty() ? leftOver : kRunning;
  }

 private:
  std::vector<ActionPtr> m_parts;
  std::vector<ActionPtr> m_running;
};

class Repeat final : public Action {
 public:
  static constexpr int kForever = -1;

  Repeat(ActionPtr action, int times) : m_action(std::move(action)), m_times(times) {}

  void start(Node& node) override {
    m_left = m_times;
    m_action->start(node);
  }

  Part runningPart() override { return m_left != 0 ? m_action->runningPart() : Part{}; }

  float advance(Node& node, float seconds) override {
    while (m_left != 0) {
      const float left = m_action->advance(node, seconds);
      if (left == kRunning || Timeline::isCurrentActionStopped()) return kRunning;
      // Restarted at once, so that a change measured from the start begins its next round where
      // this one ended.
      m_action->start(node);
      // An endless round that takes no time runs once a frame.
      if (m_times == kForever && left >= seconds) return kRunning;
      // An endless repeat keeps its -1, which never equals the 0 that ends the loop.
      if (m_times != kForever) --m_left;
      seconds = left;
    }
    return seconds;
  }

 private:
  ActionPtr m_action;
  int m_times;
  int m_left = 0;
};

}  // namespace

float linear(float t) { return t; }
float easeIn(float t) { return t * t; }
float easeOut(float t) { return t * (2 - t); }
float easeInOut(float t) { return t * t * (3 - 2 * t); }

// Runs past the target and comes back: it peaks at about 1.1 near t = 0.58 and is 1 again at the
// end. Values written with it exceed their target for a while.
float easeBack(float t) {
  constexpr float kOvershoot = 1.7f;
  const float u = t - 1;
  return 1 + u * u * ((kOvershoot + 1) * u + kOvershoot);
}

ActionPtr tween(float duration, std::function<void(Node&, float)> apply, Easing easing) {
  struct Change {
    std::function<void(Node&, float)> apply;
    void start(Node&) {}
  };
  return timed(duration, easing, Change{std::move(apply)});
}

ActionPtr moveBy(float duration, Vec2 offset, Easing easing) {
  return along(duration, easing, [offset](Vec2 from, float t) { return from + offset * t; });
}

// Writes absolute positions, so unlike `moveBy` it overrides any other movement of the node.
ActionPtr moveTo(float duration, Vec2 position, Easing easing) {
  return fromStart(duration, easing, &Node::position, [position](Node& node, Vec2 from, float t) {
    node.setPosition(mix(from, position, t));
  });
}

ActionPtr jumpBy(float duration, Vec2 offset, float height, int jumps) {
  return along(duration, linear, [=](Vec2 from, float t) {
    // The position within the current jump, from 0 to 1. The parabola below reaches `height` at
    // 0.5: with two jumps, t = 0.25 is the top of the first. At t = 1 it is back at 0, so the node
    // lands on the offset.
    const float inJump = std::fmod(t * jumps, 1.0f);
    return from + offset * t + Vec2{0, height * 4 * inJump * (1 - inJump)};
  });
}

// A cubic curve. The control points are positions like `end`, not offsets from the start.
ActionPtr bezierTo(float duration, Vec2 control1, Vec2 control2, Vec2 end) {
  return fromStart(duration, linear, &Node::position, [=](Node& node, Vec2 from, float t) {
    const float u = 1 - t;
    node.setPosition(from * (u * u * u) + control1 * (3 * u * u * t) + control2 * (3 * u * t * t) +
                     end * (t * t * t));
  });
}

ActionPtr scaleTo(float duration, float scale, Easing easing) {
  return scaleTo(duration, Vec2{scale, scale}, easing);
}

ActionPtr scaleTo(float duration, Vec2 scale, Easing easing) {
  return fromStart(duration, easing, &Node::scale,
                   [scale](Node& node, Vec2 from, float t) { node.setScale(mix(from, scale, t)); });
}

ActionPtr rotateBy(float duration, float degrees, Easing easing) {
  return fromStart(duration, easing, &Node::rotation, [degrees](Node& node, float from, float t) {
    // Whole turns are dropped from the start angle, so endless repeats do not grow it until floats
    // lose precision: 350 plus 90 ends at 440, and the next round starts from 80.
    node.setRotation(std::fmod(from, 360.0f) + degrees * t);
  });
}

// Goes straight from number to number, not the shorter way round: 350 to 10 turns back by 340
// degrees.
ActionPtr rotateTo(float duration, float degrees, Easing easing) {
  return fromStart(duration, easing, &Node::rotation, [degrees](Node& node, float from, float t) {
    node.setRotation(mix(from, degrees, t));
  });
}

ActionPtr fadeTo(float duration, int opacity) {
  return fromStart(duration, linear, &Node::opacity, [opacity](Node& node, int from, float t) {
    node.setOpacity(mix(from, opacity, t));
  });
}

ActionPtr tintTo(float duration, Color color) {
  return fromStart(duration, linear, &Node::color, [color](Node& node, Color from, float t) {
    node.setColor({mix(from.r, color.r, t), mix(from.g, color.g, t), mix(from.b, color.b, t)});
  });
}

ActionPtr blink(float duration, int times) {
  return fromStart(duration, linear, &Node::isVisible, [times](Node& node, bool before, float t) {
    // Each blink is hidden in its first half and visible in its second. The end is handled apart,
    // because the remainder is 0 there and would leave the node hidden; it gets back the
    // visibility it had at the start.
    node.setVisible(t == 1 ? before : std::fmod(t * times, 1.0f) >= 0.5f);
  });
}

ActionPtr delay(float duration) {
  return tween(duration, [](Node&, float) {});
}

ActionPtr place(Vec2 position) {
  return instantly([position](Node& node) { node.setPosition(position); });
}

ActionPtr show() {
  return instantly([](Node& node) { node.setVisible(true); });
}

ActionPtr hide() {
  return instantly([](Node& node) { node.setVisible(false); });
}

ActionPtr removeSelf() { return instantly(&Node::removeFromParent); }

ActionPtr call(std::function<void()> work) {
  return instantly([work = std::move(work)](Node&) { work(); });
}

ActionPtr sequence(std::vector<ActionPtr> steps) {
  return std::make_shared<Sequence>(std::move(steps));
}

ActionPtr spawn(std::vector<ActionPtr> parts) { return std::make_shared<Spawn>(std::move(parts)); }

ActionPtr repeat(ActionPtr action, int times) {
  // Negative counts become 0, as -1 would otherwise mean forever.
  return std::make_shared<Repeat>(std::move(action), std::max(times, 0));
}

ActionPtr forever(ActionPtr action) {
  return std::make_shared<Repeat>(std::move(action), Repeat::kForever);
}

}  // namespace engine::act
