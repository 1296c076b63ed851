/*
 * Walks the avatar along a queue of points whose front is its own position. runWithRoute fills the
 * queue, and update, run every frame, moves the front toward the second point, drops it on arrival
 * and reports each step. With fewer than two points left the avatar stands.
 */
#include "Classes/screens/tilemap/TmxMapPlayerLayer.h"

#include "Classes/screens/tilemap/MapGeometry.h"

using engine::Vec2;

namespace {

// Lifts only the picture; the node's own position stays the point that routes and camera use.
constexpr Vec2 kSpritePosition = {0, 12};

/// Whether `point` lies strictly between `from` and `to` on that axis.
bool isBetween(float from, float point, float to) { return (point - from) * (to - point) > 0; }

}  // namespace

bool TmxMapPlayerLayer::init(int rows, std::function<void()> onMoved) {
  m_rows = rows;
  m_onMoved = std::move(onMoved);
  m_sprite = ActionSprite::create();
  m_sprite->setPosition(kSpritePosition);
  addChild(m_sprite);
  everyFrame([this](float seconds) { update(seconds); });
  return true;
}

void TmxMapPlayerLayer::runWithRoute(const std::vector<CellIndex>& route) {
  m_moving = false;
  m_directionChosen = false;
  m_points = {position()};
  for (const CellIndex& cell : route)
    m_points.push_back(MapGeometry::mapIndexToMapPos(cell, m_rows));
  if (m_points.size() < 3) return;
  // Standing past the start cell's centre toward the next cell, it walks on rather than back.
  const Vec2 here = m_points[0];
  const Vec2 centre = m_points[1];
  const Vec2 next = m_points[2];
  // With the centre at x 40 and the next at 120, standing at 60 gives 20 * 60 > 0, so the start
  // centre is dropped; at 30 the product is negative and it stays.
  if (isBetween(centre.x, here.x, next.x) || isBetween(centre.y, here.y, next.y)) {
    m_points.erase(m_points.begin() + 1);
  }
}

void TmxMapPlayerLayer::stopRoute() { m_points.clear(); }

void TmxMapPlayerLayer::update(float seconds) {
  if (m_points.size() < 2) {
    m_sprite->showLastAction();
    // Forgetting the direction lets the next walk show its action even if it goes the same way;
    // PlayAction skips a direction already shown.
    m_shown = DirType::None;
    m_directionChosen = false;
    return;
  }
  const float step = kPixelsPerSecond * seconds;
  const Vec2 toNext = m_points[1] - m_points[0];
  const float distance = toNext.length();
  // A distance of 0 fails this test, so the division below is never by zero.
  if (step < distance) {
    const Vec2 moved = m_points[0] + toNext * (step / distance);
    m_moving = true;
    // Runs before setPosition, because PlayAction compares the old position with the new one.
    if (!m_directionChosen) PlayAction(moved);
    m_directionChosen = true;
    m_points[0] = moved;
  } else {
    m_points.pop_front();
    m_moving = false;
    m_directionChosen = false;
  }
  setPosition(m_points[0]);
  // The camera reads the avatar's position, so it is told only after the move.
  if (m_onMoved) m_onMoved();
}

void TmxMapPlayerLayer::PlayAction(Vec2 next) {
  if (!m_moving) return;
  const Vec2 away = position() - next;
  const int dx = static_cast<int>(away.x);
  const int dy = static_cast<int>(away.y);
  // Moving right shows 4, moving left 3; a diagonal ends on its vertical direction.
  if (dx != 0) {
    const DirType horizontal = dx < 0 ? DirType::Right : DirType::Left;
    if (m_shown == horizontal) return;
    show(horizontal);
  }
  if (dy != 0) {
    const DirType vertical = dy < 0 ? DirType::Up : DirType::Down;
    if (m_shown == vertical) return;
    show(vertical);
  }
}

void TmxMapPlayerLayer::show(DirType direction) {
  m_sprite->showWalk(direction);
  m_shown = direction;
}
