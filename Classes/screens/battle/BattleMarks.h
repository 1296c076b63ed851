#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "Classes/ui/kit/UIUtil.h"
#include "cscommon/battle/BattleStats.h"
#include "cscommon/tables/SkillTables.h"

// What the display makes of a fighter's life and states.

/// How full a bar is, from 0 to 1. Empty when there is no maximum.
float lifeFraction(int life, int maximum);

/// The row with the text and the icon of a `HeroState`.
const BuffeffectElement& stateRow(int state);

/// How a state announces that it has begun.
enum class StateLabel {
  None,
  /// Its text, at whoever set it.
  Text,
  /// The same, and the battle waits for it.
  HoldingText,
  /// What a stat gains, at the fighter who gains it. The battle waits.
  Bonus,
};
StateLabel labelOfState(int state);

/// The look of a figure in that state, if it has one.
std::optional<MyShaderType> shaderOfState(int state);

/// The stat that a state with a `StateLabel::Bonus` tells of.
std::optional<BattleStat> statShownBy(int state, const BuffElement& buff);

/// "Attack+15%", or "Attack+200" for a flat bonus.
std::string bonusText(const BattleStats& stats, std::optional<BattleStat> stat, bool flat);

/// The middle of one of `count` icons over a figure, in two centred rows.
engine::Vec2 buffIconPlace(int index, int count, engine::Size icon);

/// "headshow/pip.png" gives "headshow/s_pip.png".
std::string smallHeadFile(std::string_view headFile);
