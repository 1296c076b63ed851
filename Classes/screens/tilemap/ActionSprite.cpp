/*
 * Picks the walking figure of the player's family and switches it between walking and standing
 * clips. showWalk() and showLastAction() both go through play(), which looks the direction up in
 * kPoses. m_direction holds the way to face at the next stop, m_lastWalk the walk that need not be
 * restarted.
 */
#include "Classes/screens/tilemap/ActionSprite.h"

#include <algorithm>
#include <optional>

#include "Classes/player/LogicPlayer.h"
#include "cscommon/tables/WorldTables.h"
#include "engine/armature/ArmatureStore.h"
#include "engine/draw/Sprite.h"

using namespace engine;

namespace {

struct Pose {
  DirType direction;
  std::string_view walk;
  std::string_view stand;
  /// The figure is drawn facing right. Up and down keep the mirroring that it had.
  std::optional<float> scaleX = {};
};

// Left and Right share their clips and differ only in the sign of scaleX. None and Standing have
// no row, so play() ignores them.
constexpr Pose kPoses[] = {
    {DirType::Up, "up", "up_stand"},
    {DirType::Down, "down", "down_stand"},
    {DirType::Left, "left", "left_stand", -1},
    {DirType::Right, "left", "left_stand", 1},
};

constexpr float kScale = 0.53f;
constexpr float kFigureY = 100;
constexpr int kFigureZ = 3;
constexpr float kShadowScale = 0.85f;

CharwalkElement walkerOf(int family) {
  // The last matching row wins; a family without one gets a default element.
  CharwalkElement last;
  for (const CharwalkElement& row : CharwalkTable::instance()->getAllCharwalkElement()) {
    if (row.family_id == family) last = row;
  }
  return last;
}

}  // namespace

bool ActionSprite::init() {
  const CharwalkElement walker = walkerOf(LogicPlayer::instance()->Family);
  m_file = walker.path;
  m_figure = Armature::create(m_file, walker.walkfile);
  m_figure->setAnchor({0.5f, 0.5f});
  m_figure->setY(kFigureY);
  addChild(m_figure, kFigureZ);
  play(DirType::Down, Gait::Stand);

  Sprite* shadow = Sprite::create("battle/shader.png");
  shadow->setPosition(m_figure->origin());
  shadow->setScale(kShadowScale);
  m_figure->addChild(shadow, -1);
  // Scales the whole node, which leaves the figure's own scale free for mirroring. The figure's
  // height of 100 becomes 53 on the map.
  setScale(kScale);
  return true;
}

void ActionSprite::showWalk(DirType direction) {
  m_direction = direction;
  // Left twice in a row plays once. A stop does not clear m_lastWalk, so walking on in the same
  // direction restarts the clip only after resetDirtype().
  if (std::exchange(m_lastWalk, direction) != direction) play(direction, Gait::Walk);
}

void ActionSprite::showLastAction() {
  // Leaves Standing behind, so a second call in a row changes nothing.
  play(std::exchange(m_direction, DirType::Standing), Gait::Stand);
}

void ActionSprite::play(DirType direction, Gait gait) {
  const auto* pose = std::ranges::find(kPoses, direction, &Pose::direction);
  if (pose == std::end(kPoses)) return;
  m_figure->play(gait == Gait::Walk ? pose->walk : pose->stand);
  if (pose->scaleX) m_figure->setScale({*pose->scaleX, 1});
}

void ActionSprite::onExit() { ArmatureStore::unload(m_file); }
