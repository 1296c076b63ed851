#pragma once

#include "cscommon/tables/DeclareTable.h"

// Skills, their effects and animations, and the other data of battles.
// clang-format off

/// One row for each skill and level.
SIXFOLD_TABLE(Skill, "skill", ID,
  (int, ID) (string, NAME) (string, TEXT)
  (int, CLASS) (int, LV)  // all levels of a skill share the class
  (string, ICON) (int, RANDOM) (int, EXCLUSION)
  (int, DISTANCE)  // 0: the caster walks up to its target
  (int, TONE)
  (int, GOAL)  // the target policy
  (int, BUFF)
  (int, TIME)  // 0: a passive skill
  (int, ODDS)  // per mille
  (string, ACT)  // the caster's animation
  (int, SON)  // the follow-up skill
  (int, DISPLAY)  // 1: the name floats above the caster
  (int, SKILLCD, 0) (int, COST)  // a hand skill's cool-down and anger
  (string, EFFECTDES)
  (int, ATCTYPE)  // 1 physical, 2 magic, 3 both
  (int, CHARPOS)
);

/// What raising a skill from each level costs.
SIXFOLD_TABLE(Skilllevel, "skilllevel", Number,
  (int, Number) (int, Item1ID) (int, Item2ID) (int, Item1Count) (int, Item2Count)
  (int, Money)
);

/// How each skill is animated, in milliseconds.
SIXFOLD_TABLE(Heroskill, "heroskill", SKILLID,
  (int, SKILLID) (int, ATKNUM)
  // For each hit: the animation, its length and the moment at which it lands.
  (string, ATTACK1) (int, ATTACKTIME1) (int, BEATENTIME1)
  (string, ATTACK2) (int, ATTACKTIME2) (int, BEATENTIME2)
  (string, ATTACK3) (int, ATTACKTIME3) (int, BEATENTIME3)
  (string, ATTACK4) (int, ATTACKTIME4) (int, BEATENTIME4)
  (string, ATTACK5) (int, ATTACKTIME5) (int, BEATENTIME5)
  // For an effect that flies: the delay, the number of hits and their interval.
  (int, EFFDELAYTIME, 0) (int, ATKEFFECTNUM) (int, EFFECTTIME)
);

/// The effect that a skill applies.
SIXFOLD_TABLE(Buff, "buff", ID,
  (int, ID) (string, TEXT) (int, LAST) (int, EXCLUSION)
  // The animation of the attack, then that of the hit.
  (string, SPECIAL) (int, ATTACKX) (int, ATTACKY) (int, ATTACKTIME) (int, SPECIALTYPE)
  (string, BLOW) (int, BLOWTYPE) (int, BLOWX) (int, BLOWY) (int, BLOWTIME)
  (int, TYPE)  // 0: the targets flinch
  (int, EFFECT) (int, MUN) (int, ROUND)  // the kind, the amount and the duration
  (int, ACT)
  (int, X)  // not 0: the amount is flat, not a proportion
  (int, Y)
  (int, SOLOORNOT)  // 1: one animation for all targets
  (string, BUFFMUSIC)
);

/// The name and picture of each battle state.
SIXFOLD_TABLE(Buffeffect, "buffeffect", BUFFEFFECTID,
  (int, BUFFEFFECTID) (string, NAME) (string, RESOURCES) (string, TEXT)
);

/// The damage in percent that each stone colour deals to red, yellow and blue.
SIXFOLD_TABLE(Dmgrate, "dmgrate", dmg_id,
  (int, dmg_id) (int, right_r) (int, right_y) (int, right_b)
);

/// The guided first battle: rows 1 to 12 fill the seats, the later ones are its script.
SIXFOLD_TABLE(NGbattle, "NGbattle", STEP,
  (int, STEP)
  (int, TYPE1)  // 2 dialogue, 3 an attack, 4 the finger, 5 the end
  (string, TYPE2) (string, TYPE3) (int, TYPE4)
);

/// The servants of a demonstration battle. Only loaded.
SIXFOLD_TABLE(DemoArrayServant, "firstfightservant", SEAT,
  (int, SEAT) (int, INDEXID)
  (int, RANDOMSKILL1) (int, RANDOMSKILL2) (int, RANDOMSKILL3) (int, RANDOMSKILL4)
  (int, GEM) (int, ATK) (int, DEF) (int, HP)
);

/// The runes of a demonstration battle. Only loaded.
SIXFOLD_TABLE(DemoArrayRune, "firstfightrune", ID,
  (int, ID) (int, MAGIC1) (int, MAGIC2) (int, MAGIC3) (int, MAGIC4)
);

/// Named battle numbers. Only loaded.
SIXFOLD_TABLE(Fight, "fight", ID,
  (int, ID) (string, NAME) (int, NUM)
);

// clang-format on
