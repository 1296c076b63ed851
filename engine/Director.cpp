#include "engine/Director.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "engine/Timeline.h"
#include "engine/draw/Paint.h"
#include "engine/draw/PendingImage.h"
#include "engine/widgets/MessageBox.h"

namespace engine {

void keepUntilFrameEnd(std::shared_ptr<Node> node) {
  Director::instance()->m_frameNodes.push_back(std::move(node));
}

Director* Director::instance() {
  static Director director;
  return &director;
}

Director::Director() : m_stage(std::make_shared<Node>()), m_input(*m_stage) {
  m_stage->enterStage();
}

// No exit hooks here: at process exit, what they would call may be gone.
Director::~Director() = default;

bool Director::launch(std::unique_ptr<Application> application) {
  m_application = std::move(application);
  // The first screen loads pictures that it shows later: they are decoded once it has been drawn,
  // so that its first frame comes sooner. Drawing one waits for it all the same.
  PendingImage::hold();
  postAfterNextFrame(&PendingImage::startHeld);
  return m_application->applicationDidFinishLaunching();
}

void Director::runScene(Node* scene) {
  if (m_scene) m_scene->removeFromParent();
  m_scene = scene;
  m_stage->addChild(scene);
}

void Director::step(float seconds) {
  if (m_animating && !m_ending) {
    runPostedWork();
    if (!m_paused) advanceTimelines(seconds);
  }
  if (m_ending && !m_ended) {
    clearStage();
    m_ended = true;
  }
  releaseFrameNodes();
  if (m_postedAfterNextFrame.empty()) return;
  const std::lock_guard guard(m_postedLock);
  std::ranges::move(m_postedAfterNextFrame, std::back_inserter(m_posted));
  m_postedAfterNextFrame.clear();
}

void Director::draw(Renderer& renderer) { m_stage->visit(renderer, Paint{}); }

void Director::runPostedWork() {
  std::unique_lock guard(m_postedLock);
  const auto posted = std::exchange(m_posted, {});
  guard.unlock();
  for (const auto& work : posted) work();
}

void Director::advanceTimelines(float seconds) {
  // A timeline that leaves clears its slot; one that joins waits for the next frame.
  const size_t count = m_timelines.size();
  for (size_t i = 0; i < count; ++i) {
    // Read before anything runs, for a timeline that joins moves them all.
    Timeline* const timeline = m_timelines[i].timeline;
    const Action::Part alone = m_timelines[i].alone;
    Node* const node = m_timelines[i].node;
    if (!timeline) continue;
    // Most often the part goes on, and that changes nothing else of the timeline, whose slot then
    // still has it.
    if (!alone.action || !Timeline::advanceAlone(alone, *node, seconds)) {
      timeline->advance(seconds);
    } else if (!m_timelines[i].alone.action) {
      timeline->advanceRest(seconds);
    }
  }
  if (!std::exchange(m_timelineLeft, false)) return;
  std::erase_if(m_timelines, [](const TimelineSlot& slot) { return !slot.timeline; });
  for (size_t i = 0; i < m_timelines.size(); ++i) m_timelines[i].timeline->m_slot = i;
}

void Director::clearStage() {
  m_input.touchCancelled();
  m_stage->removeAllChildren();
  m_scene = nullptr;
}

void Director::releaseFrameNodes() {
  // A destructor may remove further nodes.
  while (!m_frameNodes.empty()) std::exchange(m_frameNodes, {});
}

void Director::reset() {
  clearStage();
  releaseFrameNodes();
  m_application = nullptr;
  m_observers.clear();
  m_wallClock = nullptr;
  m_paused = m_ending = m_ended = false;
  m_animating = true;
  m_postedAfterNextFrame.clear();
  const std::lock_guard guard(m_postedLock);
  m_posted.clear();
}

std::vector<Weak<Node>> Director::pauseRunningActions() {
  std::vector<Weak<Node>> nodes;
  for (const TimelineSlot& slot : m_timelines) {
    Timeline* timeline = slot.timeline;
    if (!timeline || timeline->areActionsPaused() || !timeline->hasActions()) continue;
    timeline->setActionsPaused(true);
    nodes.emplace_back(&timeline->node());
  }
  return nodes;
}

void Director::resumeActions(const std::vector<Weak<Node>>& nodes) {
  for (Node* node : nodes) {
    if (node) node->setActionsPaused(false);
  }
}

void Director::enterBackground() {
  m_input.touchCancelled();
  if (m_application) m_application->applicationDidEnterBackground();
}

void Director::enterForeground() {
  if (m_application) m_application->applicationWillEnterForeground();
}

void Director::post(std::function<void()> work) {
  const std::lock_guard guard(m_postedLock);
  m_posted.push_back(std::move(work));
}

void Director::postAfterNextFrame(std::function<void()> work) {
  m_postedAfterNextFrame.push_back(std::move(work));
}

bool Director::hasPostedWork() const {
  const std::lock_guard guard(m_postedLock);
  return !m_posted.empty() || !m_postedAfterNextFrame.empty();
}

void Director::observe(std::string_view event, Node& observer, std::function<void()> work) {
  std::erase_if(m_observers, [](const auto& entry) { return !entry.second.node; });
  m_observers.emplace(event, Observer{&observer, std::move(work)});
}

void Director::notify(std::string_view event) {
  const auto [first, last] = m_observers.equal_range(event);
  for (const auto& [name, observer] : decltype(m_observers)(first, last)) {
    if (observer.node) observer.work();
  }
}

std::chrono::system_clock::time_point Director::now() const {
  return m_wallClock ? m_wallClock() : std::chrono::system_clock::now();
}

void Director::showMessageBox(std::string_view text, std::string_view title) {
  for (Node* node : m_stage->children()) {
    const auto* box = dynamic_cast<MessageBox*>(node);
    if (box && box->text() == text) return;
  }
  constexpr int kAboveScene = 1;
  m_stage->addChild(make<MessageBox>(text, title), kAboveScene);
}

}  // namespace engine
