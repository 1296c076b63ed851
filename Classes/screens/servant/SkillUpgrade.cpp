/*
 * Looks up what raising a skill costs, which skill row it becomes and why it is refused. priceOf
 * depends on canRise, and the Price it gives is meant to go into refusal together with the
 * player's coins and owned material. The functions only read the tables and keep no state between
 * calls.
 */
#include "Classes/screens/servant/SkillUpgrade.h"

#include <algorithm>

namespace SkillUpgrade {
namespace {

using Servant = PBPlayerServantCoreWraper;

// Indexed by the value of Kind, so the order here must follow the enum.
constexpr std::array<int32_t Servant::*, 3> kFields = {&Servant::HandSkillID, &Servant::AutoSkillID,
                                                       &Servant::PassiveSkillID};
constexpr std::array<std::string_view, 4> kTypeKeys = {"zhuang_tai", "wu_li", "mo_fa",
                                                       "shen_sheng"};

const std::vector<SkillElement>& allSkills() {
  return SkillTable::instance()->getAllSkillElement();
}

}  // namespace

int32_t Servant::*fieldOf(Kind kind) { return kFields[static_cast<size_t>(kind)]; }

bool canRise(const SkillElement& skill) { return skill.valid && skill.LV < kTopLevel; }

Price priceOf(const SkillElement& skill, Kind kind) {
  if (!canRise(skill)) return {};
  const SkilllevelElement& row = SkilllevelTable::instance()->getSkilllevelElement(skill.LV);
  // Without a cost row the default Price is returned, and its known = false makes refusal turn the
  // raise down.
  if (!row.valid) return {};
  const bool passive = kind == Kind::Passive;
  return {passive ? row.Item2ID : row.Item1ID, passive ? row.Item2Count : row.Item1Count, row.Money,
          true};
}

int nextSkill(const SkillElement& skill) {
  // Searched from the back, so of two rows with the same class and level the later one wins;
  // findSkill searches from the front.
  const auto& rows = allSkills();
  const auto next = std::find_if(rows.rbegin(), rows.rend(), [&skill](const SkillElement& row) {
    return row.CLASS == skill.CLASS && row.LV == skill.LV + 1;
  });
  return next != rows.rend() ? next->ID : -1;
}

int findSkill(int skillClass, int level) {
  const auto& rows = allSkills();
  if (rows.empty()) return -1;
  const auto found = std::ranges::find_if(
      rows, [&](const SkillElement& row) { return row.CLASS == skillClass && row.LV == level; });
  return found != rows.end() ? found->ID : rows.front().ID;
}

bool isAboveTop(const SkillElement& skill) { return skill.LV > kTopLevel; }

std::optional<std::string_view> refusal(const SkillElement& skill, const Price& price,
                                        int64_t coins, int owned) {
  // Tested before the price: a skill at the top has no known price and would otherwise be reported
  // as a lack of coins or material.
  if (skill.LV == kTopLevel) return "dang_qian_yi_da_dao_shang_xian";
  if (!price.known || coins < price.coins || owned < price.count) {
    return "jin_bi_huo_cai_liao_bu_zu";
  }
  return std::nullopt;
}

std::string_view typeKey(int atcType) {
  return atcType >= 0 && atcType < std::ssize(kTypeKeys) ? kTypeKeys[atcType] : "";
}

}  // namespace SkillUpgrade
