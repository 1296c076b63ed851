#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "Classes/screens/battle/ActionPlan.h"

/// One effect of a skill, waiting to be shown.
struct EffectProcess {
  float delay = 0;
  /// False for the effect of a hit.
  bool isAttack = true;
  EffectKind kind{};
  /// The name of the frames, armature or sheet; for a projectile its picture file.
  std::string name{};
  engine::Vec2 start{};
  engine::Vec2 end{};
  /// What an arched projectile bends towards.
  engine::Vec2 arc{};
  float travelTime = 0;
  bool mirrored = false;
  /// The figure that it is attached to; none for an effect on the field.
  std::optional<int> seat{};
};

// Each of these is given the moment at which the skill calls for its effect.

/// An effect at the caster.
EffectProcess showAtkEffect(int caster, const SkillInfo& skill, float delay);
/// One effect over the whole side of the targets.
EffectProcess showAtkEffect(const SeatPlaces& homes, std::span<const int> targets,
                            const SkillInfo& skill, float delay);
/// A projectile for each target.
std::vector<EffectProcess> showAtkEffectBullet(const SeatPlaces& homes,
                                               std::span<const int> targets, engine::Vec2 from,
                                               const SkillInfo& skill, float delay);
/// An effect on the fighter who is hit.
EffectProcess showDefEffect(int seat, const SkillInfo& skill, float delay);

/// One volley of the skill's attack effect, in whichever of these forms its row asks for.
std::vector<EffectProcess> attackEffects(const SeatPlaces& homes, int caster,
                                         std::span<const int> targets, engine::Vec2 from,
                                         const SkillInfo& skill, float delay);
