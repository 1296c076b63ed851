/*
 * Turns a skill's table rows into hit times, caster movements and the point to attack from. Column
 * times are milliseconds and are summed up segment by segment into seconds, while positions come
 * from picking one seat and stepping forward from it.
 */
#include "Classes/screens/battle/ActionPlan.h"

#include <algorithm>

#include "cscommon/battle/SkillKinds.h"

using namespace battle_seats;
using engine::Vec2;

namespace {

/// How far before a seat an attacker stands.
constexpr float kReach = 100;
constexpr int kMiddleLane = 1;

struct Segment {
  std::string_view movement;
  int length;
  int landsAt;
};

std::array<Segment, 5> segmentsOf(const HeroskillElement& row) {
  return {{{row.ATTACK1, row.ATTACKTIME1, row.BEATENTIME1},
           {row.ATTACK2, row.ATTACKTIME2, row.BEATENTIME2},
           {row.ATTACK3, row.ATTACKTIME3, row.BEATENTIME3},
           {row.ATTACK4, row.ATTACKTIME4, row.BEATENTIME4},
           {row.ATTACK5, row.ATTACKTIME5, row.BEATENTIME5}}};
}

// Subtracting the place within the side gives the side's first seat; the front row comes first, so
// adding a lane stays in front.
int frontSeat(int seatOfSide, int inLane) { return seatOfSide - withinSide(seatOfSide) + inLane; }
bool isFront(int seat) { return withinSide(seat) < kLanes; }

/// The seat before which a melee attacker can reach all its targets.
int seatToFace(std::span<const int> targets) {
  const int first = targets.front();
  if (targets.size() == 1) return first;

  const auto allShare = [&](auto trait) {
    return std::ranges::all_of(targets, [&](int seat) { return trait(seat) == trait(first); });
  };
  // Targets in one row are faced from its middle seat. Targets in both rows are faced from the
  // front, in their lane if they share it and in the middle otherwise.
  if (allShare(isFront)) return first - lane(first) + kMiddleLane;
  return frontSeat(first, allShare(lane) ? lane(first) : kMiddleLane);
}

int seatToShootFrom(int caster, const SkillInfo& skill) {
  return frontSeat(caster,
                   policyOf(skill) == TargetPolicy::AllEnemies ? kMiddleLane : lane(caster));
}

}  // namespace

bool isProjectile(const SkillInfo& skill) {
  const EffectKind kind{skill.buff.SPECIALTYPE};
  return kind == EffectKind::StraightShot || kind == EffectKind::ArchedShot;
}

// Without a projectile, a hit lands within its segment: lengths 400 and 300 with hits at 200 and
// 100 give 0.2 and 0.5 seconds. Projectiles start at their delay and follow one EFFECTTIME apart.
// At most five hits are kept.
HitTimes getHitTime(const SkillInfo& skill) {
  const HeroskillElement& row = skill.animation;
  const bool flies = isProjectile(skill);
  const auto segments = segmentsOf(row);

  HitTimes hits{};
  const int count = std::min<int>(flies ? row.ATKEFFECTNUM : row.ATKNUM, hits.size());
  float start = flies ? toSeconds(row.EFFDELAYTIME) : 0;
  for (int hit = 0; hit < count; ++hit) {
    hits[hit] = flies ? start : start + toSeconds(segments[hit].landsAt);
    start += toSeconds(flies ? row.EFFECTTIME : segments[hit].length);
  }
  return hits;
}

AttackMovements attackMovements(const HeroskillElement& row) {
  const auto segments = segmentsOf(row);
  const int count = std::min<int>(row.ATKNUM, segments.size());

  AttackMovements attack;
  for (int i = 0; i < count; ++i) {
    attack.movements.push_back({segments[i].movement, attack.end});
    attack.end += toSeconds(segments[i].length);
  }
  // Segments that the row has no columns for coincide with the fifth, and take no time.
  if (row.ATKNUM > count) attack.end = attack.movements.back().start;
  return attack;
}

Vec2 getPosTar(const SeatPlaces& homes, int caster, std::span<const int> targets,
               const SkillInfo& skill) {
  const int seat = isRanged(skill) ? seatToShootFrom(caster, skill) : seatToFace(targets);
  // A target on the right at x 700 is attacked from 600, as its side's forward is negative.
  return homes[seat] + Vec2{kReach * forwardOf(seat), 0};
}
