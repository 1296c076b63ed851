#pragma once

#include <array>
#include <span>
#include <string_view>
#include <vector>

#include "cscommon/battle/BattleSeats.h"
#include "cscommon/battle/SkillInfo.h"
#include "engine/Geometry.h"

// When and where a skill is shown, worked out from its rows. Times are seconds from its start.

/// Where each seat's figure stands.
using SeatPlaces = std::array<engine::Vec2, battle_seats::kCount>;

/// A buff row's `SPECIALTYPE` and `BLOWTYPE`.
enum class EffectKind { Frames = 1, Armature, SpriteSheet, StraightShot, ArchedShot };

/// False for a text or file column that holds "nil" or nothing.
constexpr bool isGiven(std::string_view column) { return !column.empty() && column != "nil"; }

constexpr float toSeconds(int milliseconds) { return static_cast<float>(milliseconds) / 1000; }

/// 1 for the left side, which faces right, and -1 for the right side.
constexpr float forwardOf(int seat) { return battle_seats::isLeft(seat) ? 1 : -1; }

inline bool isRanged(const SkillInfo& skill) { return skill.skill.DISTANCE != 0; }
bool isProjectile(const SkillInfo& skill);

/// The moments at which the skill lands; 0 stands for no hit.
using HitTimes = std::array<float, 5>;
HitTimes getHitTime(const SkillInfo& skill);

/// What the caster does, for a skill whose row has an `ATKNUM` above 0.
struct AttackMovements {
  struct Movement {
    std::string_view name;
    float start = 0;

    friend bool operator==(const Movement&, const Movement&) = default;
  };

  std::vector<Movement> movements;
  /// When the caster goes home.
  float end = 0;
};
AttackMovements attackMovements(const HeroskillElement& row);

/// The point that the caster attacks from: before its targets, or before its own side for a ranged
/// skill. There is at least one target.
engine::Vec2 getPosTar(const SeatPlaces& homes, int caster, std::span<const int> targets,
                       const SkillInfo& skill);
