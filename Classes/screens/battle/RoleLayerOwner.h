#pragma once

class BattleHero;

namespace engine {
class Node;
}

/// What a role layer needs of the scene that holds it.
class RoleLayerOwner {
 public:
  virtual ~RoleLayerOwner() = default;

  virtual const BattleHero& fighterAt(int seat) const = 0;
  /// The parent of the figures: they stand between its background and its controls.
  virtual engine::Node& ground() const = 0;

  /// Dims for a moment whatever on the ground lies below `z`.
  virtual void SetShowBackImg(bool show, int z) = 0;
  virtual void shake() = 0;
  /// A substitute has arrived at the seat.
  virtual void doChangeHeroSkillView(int seat) = 0;
  /// A fighter that was left standing turns out to be dead.
  virtual void doHeroDead(int seat) = 0;
};
