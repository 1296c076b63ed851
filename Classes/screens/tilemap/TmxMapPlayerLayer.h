#pragma once

#include <deque>
#include <functional>
#include <vector>

#include "Classes/screens/tilemap/ActionSprite.h"
#include "cscommon/lookups/MapCellData.h"
#include "engine/Node.h"

/// The player's avatar on a tile map. It walks the routes that the map finds for a touch at 260
/// pixels a second, turns its walk toward each segment, and tells the map after every step so that
/// the camera follows.
class TmxMapPlayerLayer : public engine::Node {
 public:
  static constexpr float kPixelsPerSecond = 260;

  /// For a map of that many rows; `onMoved` runs after every step.
  static TmxMapPlayerLayer* create(int rows, std::function<void()> onMoved) {
    return engine::create<TmxMapPlayerLayer>(rows, std::move(onMoved));
  }
  bool init(int rows, std::function<void()> onMoved);

  /// Walks from where it stands through the centres of the route's cells, the start cell first.
  void runWithRoute(const std::vector<CellIndex>& route);
  /// Stops where it is at the next frame.
  void stopRoute();
  void resetActionType() { m_sprite->resetDirtype(); }

  bool isMoving() const { return m_moving; }
  DirType shownDirection() const { return m_shown; }

 private:
  void update(float seconds);
  void PlayAction(engine::Vec2 next);
  void show(DirType direction);

  int m_rows = 0;
  std::function<void()> m_onMoved;
  ActionSprite* m_sprite = nullptr;
  /// Point 0 is where the avatar is.
  std::deque<engine::Vec2> m_points;
  bool m_moving = false;
  bool m_directionChosen = false;
  DirType m_shown = DirType::None;
};
