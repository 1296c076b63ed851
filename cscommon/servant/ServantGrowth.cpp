/*
 * Applies the rules for a servant's levels and grades, which rest on the HeroLevelTable row of its
 * grade. That row gives the level limit, the two numbers behind the size of the experience bar and
 * the materials for an advance.
 */
#include "cscommon/servant/ServantGrowth.h"

#include <algorithm>

#include "cscommon/base/Arithmetic.h"
#include "cscommon/servant/ServantUtil.h"
#include "cscommon/tables/ServantTables.h"

namespace {

const HeroLevelElement& grade(int tone) {
  return HeroLevelTable::instance()->getHeroLevelElement(tone);
}

}  // namespace

bool holdsExperienceBook(std::span<const PBItemDataWraper> bag) {
  return std::ranges::any_of(
      kExperienceBooks, [bag](int book) { return ServantUtil::getPlayerItemCount(bag, book) > 0; });
}

// The bar grows with the square of the levels gained: with ExpUp 10 and ExpBase 50, level 4 needs
// 10 * 9 + 50 = 140.
int calculateTotalExp(int tone, int level) {
  const int steps = wrappingDifference(level, 1);
  return wrappingSum(wrappingProduct(grade(tone).ExpUp, wrappingProduct(steps, steps)),
                     grade(tone).ExpBase);
}

int levelCap(int tone, int playerLevel) { return std::min(grade(tone).Level, playerLevel); }

void addExperience(PBPlayerServantCoreWraper& servant, int64_t amount, int cap) {
  const auto fullBar = [&servant] { return calculateTotalExp(servant.Tone, servant.Level); };
  int64_t experience = servant.CurLevelExp + amount;
  // The bar is measured again at each level, and its cost is taken off before the level rises.
  // With the numbers above, level 1 holding 120 pays 50, then 60, and stops at level 3 with 10.
  for (; servant.Level < cap && experience >= fullBar(); ++servant.Level) experience -= fullBar();
  // Below the cap the rest is less than one bar, so it fits an int.
  servant.CurLevelExp = servant.Level < cap ? static_cast<int>(experience) : fullBar();
}

std::array<AdvanceMaterial, 4> advanceMaterials(int tone) {
  const HeroLevelElement& row = grade(tone);
  return {{{row.Item1ID, row.Item1Count},
           {row.Item2ID, row.Item2Count},
           {row.Item3ID, row.Item3Count},
           {row.Item4ID, row.Item4Count}}};
}

bool areTwins(const PBPlayerServantCoreWraper& a, const PBPlayerServantCoreWraper& b) {
  return a.IdType == b.IdType && a.Tone == b.Tone;
}
