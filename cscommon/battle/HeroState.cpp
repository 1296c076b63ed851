/*
 * Finds a state's log name in a table built at compile time and hands it to the host's debug log.
 */
#include "cscommon/battle/HeroState.h"

#include <array>
#include <string_view>

#include "cscommon/base/Host.h"

namespace {

struct NamedStates {
  HeroState first;
  std::string_view name;
  // A row without a last state covers just its first.
  HeroState last = first;
};

constexpr NamedStates kNames[] = {
    {HS_CONFUSE, "HS_CONFUSE"},
    {HS_ABS_DEFENSE, "HS_ABS_DEFENSE"},
    {HS_SUB_BLOOD, "HS_SUB_BLOOD", HS_SUB_BLOOD_LAST},
    {HS_SILENCE, "HS_SILENCE"},
    {HS_TAUNT, "HS_TAUNT"},
    {HS_SOUL, "HS_SOUL"},
    {HS_AVOID_DEFENSE, "HS_AVOID_DEFENSE"},
    {HS_HURT_WOMAN, "HS_HURT_WOMAN"},
    {HS_CRIT, "HS_CRIT"},
    {HS_DBATK, "HS_DBATK"},
    {HS_ADD_LIFE, "HS_ADD_LIFE"},
    {HS_ADD_AP, "HS_ADD_AP"},
    {HS_ADD_MP, "HS_ADD_MP"},
    {HS_ADD_PD, "HS_ADD_PD"},
    {HS_ADD_MD, "HS_ADD_MD"},
    {HS_ADD_CRIT, "HS_ADD_CRIT"},
    {HS_ADD_DODGE, "HS_ADD_DODGE"},
};

/// Each state's name, empty for a state that is not logged.
constexpr std::array<std::string_view, kHeroStateCount> kNameOfState = [] {
  std::array<std::string_view, kHeroStateCount> names{};
  for (const NamedStates& row : kNames) {
    // A row can span several states: 7 to 11 all get the name `HS_SUB_BLOOD`.
    for (int state = row.first; state <= row.last; ++state) names[state] = row.name;
  }
  return names;
}();

}  // namespace

void logHeroState(int state) {
  // The range is tested before the table is indexed. States without a name, such as `HS_FAINT`,
  // are passed over silently.
  if (state < 0 || state >= kHeroStateCount || kNameOfState[state].empty()) return;
  cscommon::host().logDebug(kNameOfState[state]);
}
