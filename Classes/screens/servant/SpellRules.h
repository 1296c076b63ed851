#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "Classes/player/LogicServant.h"
#include "cscommon/protocol/Records.h"

/// The rules of the two command-spell screens, apart from the widgets.
namespace SpellRules {

inline constexpr size_t kServantsPerSpell = 7;
inline constexpr int kFirstSpell = 1020001;
inline constexpr int kSpellKinds = 18;

/// One of the 18 spells, evenly, from a draw of the 48-bit generator (0 <= r < 2^31).
int spellIdOf(long draw);
/// "Life+10": the text of the attribute, 1 to 7, and the value; empty for another attribute.
std::string effectText(int attribute, int value);

/// The spell screen's order, strict: the family servant first, then lower grades, then lower
/// levels.
bool weakestFirst(const LogicServant& a, const LogicServant& b);
/// The potential screen's order, strict: the family servant first, then higher grades, then
/// higher levels.
bool strongestFirst(const LogicServant& a, const LogicServant& b);

struct SpellEntry {
  int id;
  int count;
};
/// The owned spells in slot order, skipping empty slots, without the chosen spell when none of it
/// is left.
std::vector<SpellEntry> ownedSpells(std::span<const PBSpellDataWraper> slots, int chosen,
                                    int chosenLeft);

/// Twenty points, each to one of the seven attributes by `lrand48() % 7`.
std::array<int, 7> randomSplit();

}  // namespace SpellRules
