#pragma once

#include "cscommon/tables/SkillTables.h"

/// One castable skill: its row, its effect and its animation. SkillTableUtil makes them; a default
/// one, with the `skill.ID` -1, means that there is no skill.
struct SkillInfo {
  SkillElement skill;
  BuffElement buff;
  /// The follow-up skill, owned by SkillTableUtil; null when there is none.
  const SkillInfo* son = nullptr;
  HeroskillElement animation;
};
