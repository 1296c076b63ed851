/*
 * Runs one node's timers and actions, and keeps an entry for them in the director's list while the
 * timeline is joined to it. Cancelling and stopping only mark an item as over; the advancing
 * methods erase marked items after their loops, so callbacks may add, cancel or stop while a loop
 * runs. When a single action's part is all there is to run, it is also published in the director's
 * entry, and so each change of state ends in `updateSlot`.
 */
#include "engine/Timeline.h"

#include <algorithm>
#include <utility>

#include "engine/Actions.h"
#include "engine/Director.h"

namespace engine {
namespace {

// Twelve frames of 1/60 s must count as 0.2 s, though their sum in floats falls just short.
constexpr float kTimeSlack = 1e-5f;

}  // namespace

TimerId Timeline::addTimer(float seconds, bool repeats, Tick work) {
  // Shared by all timelines and raised before use, so the first id is 1 and none equals
  // `TimerId::None`.
  static int lastId = 0;
  const TimerId id{++lastId};
  m_timers.push_back(std::make_unique<Timer>(Timer{id, seconds, repeats, std::move(work)}));
  updateSlot();
  return id;
}

void Timeline::retime(TimerId id, float seconds) {
  for (const auto& timer : m_timers) {
    // The elapsed time is kept: a timer 1.5 s into 2 s that is retimed to 1 s is due at the next
    // advance.
    if (timer->id == id) timer->interval = seconds;
  }
}

void Timeline::cancel(TimerId id) {
  for (const auto& timer : m_timers) {
    if (timer->id == id) timer->over = true;
  }
}

void Timeline::cancelTimers() {
  for (const auto& timer : m_timers) timer->over = true;
}

void Timeline::addAction(ActionPtr action) {
  action->start(m_node);
  m_actions.push_back({std::move(action)});
  // The new action has no part yet, and a former only action may no longer be alone.
  m_onlyPart = {};
  updateSlot();
}

void Timeline::stopActions() {
  for (RunningAction& running : m_actions) running.over = true;
  m_someOver = true;
  updateSlot();
}

bool Timeline::hasActions() const { return !std::ranges::all_of(m_actions, &RunningAction::over); }

void Timeline::joinDirector() {
  if (m_slot != kNoSlot) return;
  auto& timelines = Director::instance()->m_timelines;
  m_slot = timelines.size();
  timelines.push_back({this, {}, &m_node});
  updateSlot();
}

void Timeline::leaveDirector() {
  if (m_slot == kNoSlot) return;
  Director* director = Director::instance();
  // Blanked rather than erased, because the other timelines hold their places in this list as
  // indices.
  director->m_timelines[std::exchange(m_slot, kNoSlot)] = {};
  director->m_timelineLeft = true;
}

void Timeline::advanceActions(float seconds) {
  // What a callback adds waits for the next frame.
  const size_t count = m_actions.size();
  s_current = this;
  for (size_t i = 0; i < count && !isHeld() && !m_actionsPaused; ++i) {
    if (m_actions[i].over) continue;
    s_currentAction = i;
    // Whatever is called may add actions, and so move them all.
    if (const Action::Part part = m_actions[i].part;
        part.action && part.step(*part.action, m_node, seconds)) {
      continue;
    }
    // Reached without a part, or when its step returned false; the whole action then gets the same
    // seconds.
    Action& action = *m_actions[i].action;
    if (action.advance(m_node, seconds) == Action::kRunning) {
      m_actions[i].part = action.runningPart();
    } else {
      m_actions[i].over = true;
      m_someOver = true;
    }
  }
  s_current = nullptr;
  sweep();
  m_onlyPart = m_actions.size() == 1 ? m_actions.front().part : Action::Part{};
  updateSlot();
}

void Timeline::sweep() {
  if (!std::exchange(m_someOver, false)) return;
  std::erase_if(m_actions, [](const RunningAction& running) { return running.over; });
  m_onlyPart = {};
  updateSlot();
}

void Timeline::setPaused(bool paused) {
  m_paused = paused;
  updateSlot();
}

void Timeline::setActionsPaused(bool paused) {
  m_actionsPaused = paused;
  updateSlot();
}

void Timeline::setAnimated(bool animated) {
  m_animated = animated;
  updateSlot();
}

void Timeline::updateSlot() {
  if (m_slot == kNoSlot) return;
  // A cancelled timer still counts here until `advanceTimers` erases it.
  const bool alone =
      !m_someOver && !m_paused && !m_actionsPaused && !m_animated && m_timers.empty();
  Director::instance()->m_timelines[m_slot].alone = alone ? m_onlyPart : Action::Part{};
}

void Timeline::advanceTimers(float seconds) {
  const size_t count = m_timers.size();
  for (size_t i = 0; i < count && !isHeld(); ++i) {
    // Timers are held by pointer, so this reference survives when the work adds timers and the
    // vector grows.
    Timer& timer = *m_timers[i];
    timer.elapsed += seconds;
    if (timer.over || timer.elapsed + kTimeSlack < timer.interval) continue;
    // Set before the work runs, so that a repeating timer's work can cancel its own timer without
    // being overruled.
    timer.over = !timer.repeats;
    // The overshoot is passed on, not carried over: at 0.04 s a frame, a 0.1 s timer runs on the
    // third frame with 0.12 and restarts from 0.
    timer.work(std::exchange(timer.elapsed, 0));
  }
  if (std::erase_if(m_timers, [](const auto& timer) { return timer->over; }) != 0) updateSlot();
}

}  // namespace engine
