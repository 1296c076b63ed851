#pragma once

#include <cstdint>

/// The states that a fighter can be in. A state's amount is the `MUN` of the skill that set it.
/// Unless it is said otherwise, a state loses one count at the end of each round.
enum HeroState : int {
  HS_CONFUSE = 0,         ///< the next action is a normal attack on anyone of either side
  HS_ABS_DEFENSE = 1,     ///< the next skill hit taken deals nothing
  HS_SHOW_ONLY = 2,       ///< shown by the scene; no rule reads it
  HS_HURT_FLAT = 3,       ///< skill hits taken deal the amount more
  HS_HURT_PERCENT = 4,    ///< skill hits taken deal the amount per cent more
  HS_HURT_PERCENT_2 = 5,  ///< the same, on top of the former
  HS_ADD_BLOOD = 6,       ///< heals each round
  HS_SUB_BLOOD = 7,       ///< 7-11: loses life each round
  HS_SUB_BLOOD_LAST = 11,
  HS_FAINT = 12,  ///< 12-15: cannot act; loses one count for each turn missed
  HS_FAINT_LAST = 15,
  HS_SILENCE = 16,        ///< only normal attacks, and no hand skill
  HS_TAUNT = 17,          ///< the next action hits whoever set the state
  HS_SOUL = 18,           ///< keeps a dead fighter's seat; the next heal revives it
  HS_AVOID_DEFENSE = 19,  ///< the next skill ignores defence: 1 physical, 2 magic, 3 both
  HS_HURT_WOMAN = 20,     ///< the next skill hit is raised if its target is of gender 0
  HS_CRIT = 21,           ///< the next skill hit is raised, but only at a count of -2
  HS_DBATK = 22,          ///< the next skill hit is followed by one of twice the damage
  HS_ADD_LIFE = 23,       ///< 23-29: raises a stat, in the order of `BattleStat`
  HS_ADD_AP = 24,
  HS_ADD_MP = 25,
  HS_ADD_PD = 26,
  HS_ADD_MD = 27,
  HS_ADD_CRIT = 28,
  HS_ADD_DODGE = 29,
};

inline constexpr int kHeroStateCount = 30;

/// The states from `first` to `last` as bits, state n as bit n.
constexpr uint32_t heroStateBits(int first, int last) {
  return ((uint32_t{2} << last) - 1) & ~((uint32_t{1} << first) - 1);
}

/// The states that lose a count at the end of each round, as bits. The others end by being used,
/// or by the turns they cost.
inline constexpr uint32_t kStatesRunDownByRound =
    ~(heroStateBits(HS_FAINT, HS_FAINT_LAST) | heroStateBits(HS_AVOID_DEFENSE, HS_DBATK) |
      heroStateBits(HS_CONFUSE, HS_ABS_DEFENSE) | heroStateBits(HS_TAUNT, HS_TAUNT)) &
    heroStateBits(0, kHeroStateCount - 1);

/// Writes a state's name to the debug log as the state takes effect.
void logHeroState(int state);
