#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Application.h"
#include "engine/Input.h"
#include "engine/Node.h"

namespace engine {

struct TimelineSlot;

/// Runs the one scene. A host launches the application, then calls `step` for every frame and
/// `draw` for those it shows, until `hasEnded`. Only `post` may be called from another thread.
class Director {
 public:
  using WallClock = std::function<std::chrono::system_clock::time_point()>;

  static Director* instance();
  ~Director();

  /// False when the application could not start.
  bool launch(std::unique_ptr<Application> application);
  bool isLaunched() const { return m_application != nullptr; }

  /// Puts the scene on the stage in place of the one before.
  void runScene(Node* scene);
  Node* scene() const { return m_scene; }
  /// The root of all that is drawn: the scene, and above it the system message boxes.
  Node& stage() const { return *m_stage; }
  Input& input() { return m_input; }

  /// One frame: posted work, then actions and timers, then the end of the nodes removed. Needs no
  /// graphics context.
  void step(float seconds);
  /// Draws the stage between the host's `Renderer::beginFrame` and `endFrame`.
  void draw(Renderer& renderer);

  /// The seconds that the host should let pass between frames.
  float frameInterval() const { return m_frameInterval; }
  void setFrameInterval(float seconds) { m_frameInterval = seconds; }

  /// While paused, no timer or action runs; the stage is still drawn and touched.
  void setPaused(bool paused) { m_paused = paused; }
  bool isPaused() const { return m_paused; }
  /// While the animation is stopped, the host need not draw and `step` does nothing but end.
  void setAnimating(bool animating) { m_animating = animating; }
  bool isAnimating() const { return m_animating; }

  /// Holds the actions of every node that has any, and returns those nodes.
  std::vector<Weak<Node>> pauseRunningActions();
  void resumeActions(const std::vector<Weak<Node>>& nodes);

  /// Asks for the end: the next `step` takes the scene off the stage, which runs its exit hooks.
  void end() { m_ending = true; }
  bool hasEnded() const { return m_ended; }
  /// Ends now, drops the application and leaves the director as new.
  void reset();

  /// For the host: the window was minimised, or came back.
  void enterBackground();
  void enterForeground();

  /// Runs `work` on the engine's thread at the start of the next frame, in the order posted.
  void post(std::function<void()> work);
  /// Runs `work` at the start of the frame after the next: for what a new screen can show a frame
  /// later, so that its first frame comes sooner.
  void postAfterNextFrame(std::function<void()> work);
  /// Work posted either way that has yet to run.
  bool hasPostedWork() const;

  /// Named events. An observer is called for as long as its node lives.
  void observe(std::string_view event, Node& observer, std::function<void()> work);
  void notify(std::string_view event);

  /// The time of day. A journey or a test replaces the clock; null restores the system's.
  std::chrono::system_clock::time_point now() const;
  void setWallClock(WallClock clock) { m_wallClock = std::move(clock); }

  /// A box above the scene that never blocks the program. A text that is already up is not
  /// repeated.
  void showMessageBox(std::string_view text, std::string_view title);

 private:
  friend class Timeline;
  friend void keepUntilFrameEnd(std::shared_ptr<Node> node);

  struct Observer {
    Weak<Node> node;
    std::function<void()> work;
  };

  Director();
  void runPostedWork();
  void advanceTimelines(float seconds);
  void clearStage();
  void releaseFrameNodes();

  std::vector<TimelineSlot> m_timelines;
  /// Whether a timeline has left its slot empty since they were last swept.
  bool m_timelineLeft = false;
  std::vector<std::shared_ptr<Node>> m_frameNodes;
  std::shared_ptr<Node> m_stage;
  Ref<Node> m_scene;
  Input m_input;
  std::unique_ptr<Application> m_application;
  std::multimap<std::string, Observer, std::less<>> m_observers;
  WallClock m_wallClock;

  mutable std::mutex m_postedLock;
  std::vector<std::function<void()>> m_posted;
  std::vector<std::function<void()>> m_postedAfterNextFrame;

  float m_frameInterval = 1.0f / 60;
  bool m_paused = false;
  bool m_animating = true;
  bool m_ending = false;
  bool m_ended = false;
};

}  // namespace engine
