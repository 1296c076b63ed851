/*
 * Turns the numbers of a fighter's life, states and bonuses into what the display needs:
 * fractions, labels, shaders, texts, places and file names. The functions keep nothing between
 * calls; they work from their arguments, the constants here and the tables. For a state labelled
 * `Bonus`, `statShownBy` finds the stat and `bonusText` words it.
 */
#include "Classes/screens/battle/BattleMarks.h"

#include <fmt/core.h>

#include <algorithm>

#include "Classes/ui/kit/Texts.h"
#include "cscommon/battle/SkillKinds.h"

using namespace engine;

namespace {

/// In the order of `BattleStat`.
constexpr std::string_view kStatNames[] = {"sheng_ming_li", "wu_gong", "mo_gong", "wu_fang",
                                           "mo_fang",       "bao_ji",  "shan_bi"};

// The rules treat the states of each run alike; only their looks differ.
constexpr int kBurning = HS_SUB_BLOOD;
constexpr int kPoisoned = HS_SUB_BLOOD + 3;
constexpr int kPetrified = HS_FAINT + 1;
constexpr int kFrozen = HS_FAINT + 2;

struct StateShader {
  int state;
  MyShaderType shader;
};

constexpr StateShader kStateShaders[] = {{kBurning, MyShaderType::Fire},
                                         {kPoisoned, MyShaderType::Poison},
                                         {kPetrified, MyShaderType::Stone},
                                         {kFrozen, MyShaderType::Ice},
                                         {HS_SOUL, MyShaderType::Banish}};

constexpr int kIconsInFirstRow = 6;
constexpr Size kIconGap{1, 5};

}  // namespace

float lifeFraction(int life, int maximum) {
  return maximum > 0 ? static_cast<float>(life) / static_cast<float>(maximum) : 0;
}

const BuffeffectElement& stateRow(int state) {
  // States have their rows in the same table as the skill effects, shifted by `FirstState`.
  return BuffeffectTable::instance()->getBuffeffectElement(
      static_cast<int>(SkillEffect::FirstState) + state);
}

StateLabel labelOfState(int state) {
  // The tests run from the highest range down, so they depend on the order of the `HeroState`
  // values. `HS_SHOW_ONLY` is picked out first, whatever range it falls in.
  if (state == HS_SHOW_ONLY || state >= HS_ADD_LIFE) return StateLabel::Bonus;
  if (state >= HS_AVOID_DEFENSE) return StateLabel::Text;
  return state >= HS_FAINT ? StateLabel::HoldingText : StateLabel::None;
}

std::optional<MyShaderType> shaderOfState(int state) {
  const auto found = std::ranges::find(kStateShaders, state, &StateShader::state);
  return found != std::end(kStateShaders) ? std::optional(found->shader) : std::nullopt;
}

std::optional<BattleStat> statShownBy(int state, const BuffElement& buff) {
  if (state != HS_SHOW_ONLY) return statRaisedBy(state);
  // `Y` counts the stats from 1: 3 gives the stat with value 2, and anything outside 1 to 7 gives
  // none.
  if (buff.Y < 1 || buff.Y > std::ssize(kStatNames)) return std::nullopt;
  return BattleStat{buff.Y - 1};
}

std::string bonusText(const BattleStats& stats, std::optional<BattleStat> stat, bool flat) {
  if (!stat) return "0%";
  const int bonus = flat ? stats[*stat].flatAdd : stats[*stat].percentAdd;
  // Only a gain needs a sign added, as a negative number brings its own: -10 percent ends in
  // "-10%".
  return fmt::format("{}{}{}{}", uiText(kStatNames[static_cast<int>(*stat)]), bonus > 0 ? "+" : "",
                     bonus, flat ? "" : "%");
}

Vec2 buffIconPlace(int index, int count, Size icon) {
  const bool below = index < kIconsInFirstRow;
  // The first six icons fill the lower row and all others go above. Of 8 icons, index 7 is column
  // 1 in a row of 2, half a step right of the middle: 10.5 for icons 20 wide.
  const int inRow = below ? std::min(count, kIconsInFirstRow) : count - kIconsInFirstRow;
  const int column = below ? index : index - kIconsInFirstRow;
  const float fromMiddle = static_cast<float>(column) - static_cast<float>(inRow - 1) / 2;
  return {fromMiddle * (icon.width + kIconGap.width), below ? 0 : icon.height + kIconGap.height};
}

std::string smallHeadFile(std::string_view headFile) {
  // A name without a folder gets the prefix at its very start.
  const size_t slash = headFile.find('/');
  return std::string(headFile).insert(slash == std::string_view::npos ? 0 : slash + 1, "s_");
}
