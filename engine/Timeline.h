#pragma once

#include <memory>
#include <vector>

#include "engine/Node.h"

namespace engine {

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
  static bool isCurrentActionStopped();

  void joinDirector();
  void leaveDirector();
  void advance(float seconds);

  bool paused = false;
  bool actionsPaused = false;
  bool animated = false;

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
    bool over = false;
  };
  static constexpr size_t kNoSlot = -1;

  void advanceActions(float seconds);
  void advanceTimers(float seconds);
  bool isHeld() const { return paused || m_slot == kNoSlot; }

  static inline const Timeline* s_current = nullptr;
  static inline size_t s_currentAction = 0;

  Node& m_node;
  std::vector<std::unique_ptr<Timer>> m_timers;
  std::vector<RunningAction> m_actions;
  size_t m_slot = kNoSlot;
};

}  // namespace engine
