#pragma once

#include <string>

#include "engine/armature/Armature.h"

/// The numbers are those that the tile map's avatar passes: 3 as it moves left, 4 as it moves
/// right.
enum class DirType { None, Up, Down, Left, Right, Standing };

/// The figure of the player's family that walks the tile maps.
class ActionSprite : public engine::Node {
 public:
  static ActionSprite* create() { return engine::create<ActionSprite>(); }
  bool init();

  /// Walks that way. A walk in the same direction as the last one goes on without a restart.
  void showWalk(DirType direction);
  /// Stands still, facing the way it went.
  void showLastAction();
  /// Makes the next `showWalk` start its movement anew.
  void resetDirtype() { m_lastWalk = DirType::None; }

 protected:
  void onExit() override;

 private:
  enum class Gait { Walk, Stand };

  void play(DirType direction, Gait gait);

  engine::Armature* m_figure = nullptr;
  std::string m_file;
  DirType m_direction = DirType::None;
  DirType m_lastWalk = DirType::None;
};
