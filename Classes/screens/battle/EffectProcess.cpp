/*
 * Works out when, where and in which form a skill's effects appear, as plain data that shows
 * nothing itself. `attackEffects` chooses between projectiles, one effect per target and one for
 * the whole side; `showDefEffect` stands apart and serves the hit. The attack forms share
 * `attackEffect`, which copies kind and name from the skill's row, and then add their own place,
 * mirroring and seat.
 */
#include "Classes/screens/battle/EffectProcess.h"

#include <algorithm>

using namespace battle_seats;
using engine::Vec2;

namespace {

constexpr float kRangedTravelSeconds = 0.5f;
/// A ranged effect over a whole side starts this much sooner.
constexpr float kRangedLeadSeconds = 0.3f;
constexpr int kOneEffectForAll = 1;

constexpr Vec2 kMuzzle{0, 70};
constexpr Vec2 kChest{0, 50};
constexpr float kStraightArcHeight = 100;
constexpr float kArchedArcHeight = 150;

constexpr int kMiddleFrontSeat = 1;

Vec2 offset(int x, int y) { return {static_cast<float>(x), static_cast<float>(y)}; }

EffectProcess attackEffect(const SkillInfo& skill, float delay, Vec2 start, Vec2 end) {
  // The braces convert the row's number without a range check, so a kind may match no enumerator.
  return {.delay = delay,
          .kind = EffectKind{skill.buff.SPECIALTYPE},
          .name = std::string(skill.buff.SPECIAL),
          .start = start,
          .end = end,
          .travelTime = isRanged(skill) ? kRangedTravelSeconds : 0};
}

}  // namespace

EffectProcess showAtkEffect(int caster, const SkillInfo& skill, float delay) {
  const Vec2 at = offset(skill.buff.ATTACKX, skill.buff.ATTACKY);
  EffectProcess effect = attackEffect(skill, delay + toSeconds(skill.buff.ATTACKTIME), at, at);
  effect.mirrored = !isLeft(caster);
  // Only an armature is tied to the caster's figure; other kinds keep no seat and belong to the
  // field.
  if (effect.kind == EffectKind::Armature) effect.seat = caster;
  return effect;
}

EffectProcess showAtkEffect(const SeatPlaces& homes, std::span<const int> targets,
                            const SkillInfo& skill, float delay) {
  // The first target decides the side for all, so `targets` must not be empty.
  const bool onLeft = isLeft(targets.front());
  const int front = kMiddleFrontSeat + (onLeft ? 0 : kPerSide);
  // The centre of the side: halfway between the middle seat of the front row and the seat `kLanes`
  // further on. Homes at x = 200 and x = 100 give 150, before the row's offset.
  const Vec2 at = (homes[front] + homes[front + kLanes]) * 0.5f +
                  offset(skill.buff.ATTACKX, skill.buff.ATTACKY);
  EffectProcess effect = attackEffect(skill, delay + toSeconds(skill.buff.BLOWTIME), at, at);
  effect.mirrored = onLeft;
  return effect;
}

std::vector<EffectProcess> showAtkEffectBullet(const SeatPlaces& homes,
                                               std::span<const int> targets, Vec2 from,
                                               const SkillInfo& skill, float delay) {
  std::vector<EffectProcess> shots;
  for (const int target : targets) {
    EffectProcess shot = attackEffect(skill, delay, from + kMuzzle, homes[target] + kChest);
    const float height =
        shot.kind == EffectKind::StraightShot ? kStraightArcHeight : kArchedArcHeight;
    // The arc lies above the higher end, at mid-stage. Starting at y = 270 and ending at 310, an
    // arched shot bends towards 460.
    shot.arc = {engine::kStageCenter.x, std::max(shot.start.y, shot.end.y) + height};
    shots.push_back(std::move(shot));
  }
  return shots;
}

EffectProcess showDefEffect(int seat, const SkillInfo& skill, float delay) {
  Vec2 at = offset(skill.buff.BLOWX, skill.buff.BLOWY);
  // Only x depends on the side; the height is the same for both.
  at.x *= forwardOf(seat);
  return {.delay = delay,
          .isAttack = false,
          .kind = EffectKind{skill.buff.BLOWTYPE},
          .name = std::string(skill.buff.BLOW),
          .start = at,
          .end = at,
          .mirrored = !isLeft(seat),
          .seat = seat};
}

std::vector<EffectProcess> attackEffects(const SeatPlaces& homes, int caster,
                                         std::span<const int> targets, Vec2 from,
                                         const SkillInfo& skill, float delay) {
  // Projectiles are settled first, so `SOLOORNOT` has no say in them.
  if (isProjectile(skill)) return showAtkEffectBullet(homes, targets, from, skill, delay);
  if (skill.buff.SOLOORNOT != kOneEffectForAll) {
    // One equal copy for each target; no targets give an empty list.
    return std::vector(targets.size(), showAtkEffect(caster, skill, delay));
  }
  const float lead = isRanged(skill) ? kRangedLeadSeconds : 0;
  // A ranged effect called for at 1.0 is counted from 0.7, to which `BLOWTIME` is still added.
  return {showAtkEffect(homes, targets, skill, delay - lead)};
}
