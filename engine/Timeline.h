#pragma once

#include <memory>
#include <vector>

#include "engine/Actions.h"
#include "engine/Node.h"

namespace engine {

class Timeline;

/// What the director keeps of a timeline on the stage. A frame in which the timeline has nothing to
/// do but advance its one action's running part reads only this.
struct TimelineSlot {
  Timeline* timeline = nullptr;
  /// That part, while it is all there is to do; none otherwise.
  Action::Part alone;
  Node* node = nullptr;
};

/// The timers, actions and own animation of one node. The director advances the timelines of the
/// nodes on the stage. Any callback may add, stop or remove anything, so entries are only marked
/// while they run and swept afterwards.
class Timeline {
 public:
  explicit Timeline(Node& node) : m_node(node) {}
  ~Timeline() { leaveDirector(); }

  Node& node() const { return m_node; }

  TimerId addTimer(float seconds, bool repeats, Tick work);
  void retime(TimerId id, float seconds);
  void cancel(TimerId id);
  void cancelTimers();

  void addAction(ActionPtr action);
  void stopActions();
  bool hasActions() const;
  /// Whether the action now being advanced has been stopped by something that it called.
  static bool isCurrentActionStopped() {
    return s_current && s_current->m_actions[s_currentAction].over;
  }

  void joinDirector();
  void leaveDirector();
  void advance(float seconds) {
    if (!advanceOnlyPart(seconds) && !m_actions.empty()) advanceActions(seconds);
    advanceRest(seconds);
  }
  /// Advances the part alone in the slot, as `advance` would, if that does not end it, and says
  /// whether it did. What the part calls may give the timeline more to do in the frame, which
  /// `advanceRest` does.
  static bool advanceAlone(Action::Part alone, Node& node, float seconds) {
    // A part is made of no other actions, so nothing asks meanwhile whether the current action was
    // stopped, and none need be current.
    return alone.step(*alone.action, node, seconds);
  }
  /// What a frame does after the actions.
  void advanceRest(float seconds) {
    if (m_someOver) sweep();
    if (m_animated && !isHeld()) m_node.animate(seconds);
    if (!m_timers.empty()) advanceTimers(seconds);
  }

  void setPaused(bool paused);
  bool areActionsPaused() const { return m_actionsPaused; }
  void setActionsPaused(bool paused);
  void setAnimated(bool animated);

 private:
  friend class Director;

  struct Timer {
    TimerId id;
    float interval;
    bool repeats;
    Tick work;
    float elapsed = 0;
    bool over = false;
  };
  struct RunningAction {
    ActionPtr action;
    /// What it runs by itself, as of the last frame.
    Action::Part part;
    bool over = false;
  };
  static constexpr size_t kNoSlot = -1;

  /// The common case: one action, whose running part goes on. False when it is not that.
  bool advanceOnlyPart(float seconds) {
    const Action::Part part = m_onlyPart;
    if (!part.action || m_someOver || isHeld() || m_actionsPaused) return false;
    return advanceAlone(part, m_node, seconds);
  }
  void advanceActions(float seconds);
  /// Drops the actions that are over.
  void sweep();
  void advanceTimers(float seconds);
  bool isHeld() const { return m_paused || m_slot == kNoSlot; }
  /// Tells the director's slot whether the one action's running part is all there is to do.
  void updateSlot();

  static inline const Timeline* s_current = nullptr;
  static inline size_t s_currentAction = 0;

  // What every frame reads comes first.
  /// Whether some action has ended or was stopped since they were last swept.
  bool m_someOver = false;
  bool m_paused = false;
  bool m_actionsPaused = false;
  bool m_animated = false;
  size_t m_slot = kNoSlot;
  /// The running part of the one action, as of the last frame; none when there are more or none.
  Action::Part m_onlyPart;
  Node& m_node;
  std::vector<std::unique_ptr<Timer>> m_timers;
  std::vector<RunningAction> m_actions;
};

}  // namespace engine
