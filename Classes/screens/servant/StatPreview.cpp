/*
 * Computes a servant's stats for another level or grade on a copy of its record. The level and
 * grade methods recompute the stats from the growth formula and pass through finished, which adds
 * the family bonus and the fight power. The text helpers turn such results and the table factors
 * into labels.
 */
#include "Classes/screens/servant/StatPreview.h"

#include <fmt/core.h>

#include <algorithm>

#include "Classes/ui/servant/Roster.h"
#include "cscommon/base/Arithmetic.h"
#include "cscommon/lookups/FightTableUtil.h"
#include "cscommon/servant/ServantGrowth.h"
#include "cscommon/servant/ServantUtil.h"

using Servant = StatPreview::Servant;

namespace {

constexpr double kPerMille = 1000;

const HeroLevelElement& grade(int tone) {
  return HeroLevelTable::instance()->getHeroLevelElement(tone);
}

}  // namespace

StatPreview::StatPreview(const SyncedValues& player, int packIndex)
    : m_hasFamilyBonus(packIndex == Roster::kCaptain),
      m_family(player.Family),
      m_danLevel(player.DanLevel) {}

// Caps the level at the grade's limit only while the servant still has its initial grade, then
// leaves the work to grownTo.
Servant StatPreview::atLevel(Servant servant, int level) const {
  // After an advance the formula stops at the grade's limit by itself.
  if (servant.Tone == servant.initalTone) level = std::min(level, grade(servant.Tone).Level);
  return grownTo(servant, level);
}

Servant StatPreview::grownTo(Servant servant, int level) const {
  for (const ServantStat& stat : kServantStats) {
    servant.*stat.value =
        wrappingSum(statAt(servant, stat, level, servant.Tone), servant.*stat.potential);
  }
  return finished(servant);
}

Servant StatPreview::atNextLevel(const Servant& servant) const {
  return atLevel(servant, wrappingSum(servant.Level, 1));
}

Servant StatPreview::atNextGrade(Servant servant) const {
  for (const ServantStat& stat : kServantStats) {
    // The level stays as it is; at the top grade nextGrade returns the same grade.
    servant.*stat.value = statAt(servant, stat, servant.Level, nextGrade(servant.Tone));
  }
  return finished(servant);
}

// The bonus must come before the fight power, which is computed from the record with the bonus
// already in it.
Servant StatPreview::finished(Servant servant) const {
  if (m_hasFamilyBonus) {
    servant = ServantUtil::getFamilyServantPropertyByDanLevel(servant, m_family, m_danLevel);
  }
  servant.Atk = FightTableUtil::getFightPower(servant);
  return servant;
}

int StatPreview::nextGrade(int tone) { return tone < kTopGrade ? tone + 1 : tone; }

std::string StatPreview::increaseText(const ServantStat& stat, const Servant& now,
                                      const Servant& next) {
  // Widened before subtracting, so the difference cannot overflow. Values of 100 now and 134 next
  // with a growth of 30 give "+(30+4)".
  const int64_t increase = int64_t{next.*stat.value} - now.*stat.value;
  const int growth = now.*stat.growth;
  return increase > 0 ? fmt::format("+({}+{})", growth, increase - growth) : "+0";
}

std::string StatPreview::growthRateText(const ServantStat& stat, int heroId, int tone) {
  const HeroElement& hero = HeroTable::instance()->getHeroElement(heroId);
  const double classFactor = 1 + hero.*stat.classPerMille / kPerMille;
  const double gradeFactor = grade(tone).ClassColor / kPerMille;
  // A classPerMille of 100 and a ClassColor of 1000 give 1.1 * 1 * 1000 = 1100, then 110 - 100,
  // shown as "10%".
  return fmt::format("{:g}%", saturated(classFactor * gradeFactor * kPerMille) / 10.0 - 100);
}
