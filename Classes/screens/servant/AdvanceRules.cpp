/*
 * Decides whether a servant may advance and which others it could use up; both answers rest on
 * areTwins().
 */
#include "Classes/screens/servant/AdvanceRules.h"

#include <algorithm>
#include <iterator>

#include "cscommon/servant/ServantGrowth.h"
#include "cscommon/servant/ServantUtil.h"
#include "cscommon/tables/ServantTables.h"

std::optional<std::string_view> refusalToAdvance(const SyncedValues& player, int packIndex,
                                                 int twinIndex) {
  const auto servant = elementOr(player.ServantPack, packIndex);
  const HeroLevelTable& grades = *HeroLevelTable::instance();
  // Grades count from 0: in a table of 5 the last is 4, with none above it to advance to.
  if (servant.Tone == std::ssize(grades.getAllHeroLevelElement()) - 1) {
    return "dang_qian_yi_da_dao_shang_xian";
  }
  if (servant.Level < grades.getHeroLevelElement(servant.Tone).Level) {
    return "jin_jie_ying_ling_deng_ji_bu_zu";
  }
  const auto isShort = [&player](const AdvanceMaterial& material) {
    return ServantUtil::getPlayerItemCount(player.ItemPack, material.itemId) < material.count;
  };
  // Missing items and a missing twin share one refusal. Holding 9 of a material that needs 10 is
  // short, holding 10 is enough.
  if (std::ranges::any_of(advanceMaterials(servant.Tone), isShort) ||
      !areTwins(servant, elementOr(player.ServantPack, twinIndex))) {
    return "suo_xu_cai_liao_bu_zu";
  }
  return std::nullopt;
}

std::vector<servantInfo> twinsOf(const LogicServant& servant,
                                 std::span<const servantInfo> entries) {
  std::vector<servantInfo> twins;
  std::ranges::copy_if(entries, std::back_inserter(twins), [&servant](const servantInfo& entry) {
    // The pack index, not the type, keeps the servant from being listed as its own material.
    return !entry.inBattle && entry.servant.getPackIndex() != servant.getPackIndex() &&
           areTwins(entry.servant.getServant(), servant.getServant());
  });
  return twins;
}
