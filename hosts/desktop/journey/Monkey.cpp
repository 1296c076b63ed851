/*
 * Plays random taps and drags on a session, and after each checks the content on screen and that
 * no wait drags on. All choices come from one seeded generator, so adding, dropping or reordering
 * a draw changes every touch after it. A failure is passed on with the number of its touch.
 */
#include "hosts/desktop/journey/Monkey.h"

#include <fmt/core.h>

#include <random>

#include "Classes/ui/root/WaitRequestLayer.h"
#include "engine/widgets/TouchGroup.h"
#include "hosts/desktop/journey/Finger.h"
#include "hosts/desktop/journey/Script.h"
#include "hosts/desktop/journey/Sight.h"

namespace journey {
namespace {

using namespace engine;

constexpr unsigned kPercentAimed = 70;
constexpr unsigned kPercentDragged = 10;
constexpr unsigned kMaxPauseFrames = 20;
constexpr double kLongestWaitSeconds = 15;

/// The touchable widgets that nothing in their own group, nor any group above, covers.
std::vector<Vec2> invitingPoints() {
  const auto nodes = nodesOnScreen();
  std::vector<Vec2> points;
  for (Node* node : nodes) {
    if (auto* group = dynamic_cast<TouchGroup*>(node)) {
      // A group strikes out the points gathered so far that it has a widget over, so the result
      // depends on the order of the nodes.
      std::erase_if(points, [&](Vec2 point) { return group->widgetAt(point) != nullptr; });
    }
    const auto* widget = dynamic_cast<const Widget*>(node);
    if (widget && widget->isTouchable()) points.push_back(*middleOf(*widget));
  }
  return points;
}

class Monkey {
 public:
  Monkey(Session& session, unsigned seed) : m_session(session), m_finger(session), m_random(seed) {}

  void touch() {
    const auto points = invitingPoints();
    const bool aims = !points.empty() && below(100) < kPercentAimed;
    m_finger.press(aims ? points[below(points.size())] : anywhere());
    if (below(100) < kPercentDragged) m_finger.moveTo(anywhere());
    m_finger.release();
    // From 0 to 19 frames; `run` rounds the seconds back to whole frames.
    m_session.run(below(kMaxPauseFrames) * Session::kFrameSeconds);
    m_session.checkContent();
    checkThatWaitsEnd();
  }

 private:
  void checkThatWaitsEnd() {
    // While nothing waits, this keeps up with the session's time, so the difference below is the
    // length of the present wait as seen after each touch.
    if (!WaitRequestLayer::isWaiting()) m_lastFree = m_session.now();
    if (m_session.now() - m_lastFree > kLongestWaitSeconds) throw Failure("a wait never ends");
  }

  // Not a standard distribution, whose values differ from one library to the next.
  unsigned below(size_t limit) { return m_random() % limit; }
  // The braces fix the order of the two draws, x before y; plain arguments could be evaluated in
  // either order.
  Vec2 anywhere() { return kStageSize.at({below(1000) / 1000.0f, below(1000) / 1000.0f}); }

  Session& m_session;
  Finger m_finger;
  std::mt19937 m_random;
  double m_lastFree = m_session.now();
};

}  // namespace

void playMonkey(Session& session, unsigned seed, int touches) {
  Monkey monkey(session, seed);
  for (int touch = 1; touch <= touches; ++touch) {
    try {
      monkey.touch();
    } catch (const Failure& failure) {
      throw Failure(fmt::format("at touch {}: {}", touch, failure.what()));
    }
  }
}

}  // namespace journey
