/*
 * Computes a servant's stats from the hero's base value, the growth per level and the equipment.
 * kServantStats names the fields that belong to each stat, so statAt can gather the inputs of any
 * of them by member pointer and leave the formula to calculateNextValue.
 */
#include "cscommon/servant/ServantStats.h"

#include <algorithm>

#include "cscommon/base/Arithmetic.h"

namespace {

using Record = PBPlayerServantCoreWraper;
using Piece = PBEquipmentDataWraper;
using Row = HeroElement;

// A double, so that dividing an int by it keeps the fraction.
constexpr double kPerMille = 1000;

const HeroLevelElement& grade(int tone) {
  return HeroLevelTable::instance()->getHeroLevelElement(tone);
}

}  // namespace

// clang-format off
const std::array<ServantStat, 7> kServantStats = {{
  {&Record::Life,  &Record::Lifeadd,  &Record::GrowLifeTone,  &Record::PotentialLife,
   &Piece::HP,     &Row::HP2,         &Row::ClassHP},
  {&Record::AP,    &Record::APadd,    &Record::GrowApTone,    &Record::PotentialAp,
   &Piece::AP,     &Row::AP1,         &Row::ClassAP},
  {&Record::MP,    &Record::MPadd,    &Record::GrowMpTone,    &Record::PotentialMp,
   &Piece::MP,     &Row::MP1,         &Row::ClassMP},
  {&Record::PD,    &Record::PDadd,    &Record::GrowPDTone,    &Record::PotentialPD,
   &Piece::PD,     &Row::PD1,         &Row::ClassPD},
  {&Record::MD,    &Record::MDadd,    &Record::GrowMDTone,    &Record::PotentialMD,
   &Piece::MD,     &Row::MD1,         &Row::ClassMD},
  {&Record::Crit,  &Record::Critadd,  &Record::GrowCirtTone,  &Record::PotentialCirt,
   &Piece::Crit,   &Row::Crit1,       &Row::ClassCrit},
  {&Record::Dodge, &Record::Dodgeadd, &Record::GrowDodgeTone, &Record::PotentialDodge,
   &Piece::Dodge,  &Row::Dodge1,      &Row::ClassDodge},
}};
// clang-format on

int calculateNextValue(int base, int level, int classPerMille, int perLevel, int flat, int endTone,
                       int startTone) {
  const auto gain = [&](double levels, int tone) {
    return perLevel * levels * (1 + classPerMille / kPerMille) *
           (grade(tone).ClassColor / kPerMille);
  };
  // With base 100, level 11, growth 5, class 200, a ClassColor of 1000 and 30 flat, this is 100 +
  // 5 * 10 * 1.2 + 30 = 190.
  if (endTone == startTone) return saturated(base + gain(level - 1.0, startTone) + flat);

  int value = saturated(static_cast<double>(base) + flat);
  for (int tone = startTone; tone < endTone && grade(tone + 1).valid; ++tone) {
    // Each later grade weighs the levels above the limit of the grade before it. With limits of 20
    // and 30, a servant of level 25 that rose from grade 0 to 1 gets 5 levels at grade 1 here and
    // 19 at grade 0 in the last line, together the 24 above level 1. The value is an int after
    // each grade, so fractions are not carried over.
    const double lastLevel = std::min(level, grade(tone + 1).Level);
    value = saturated(value + gain(lastLevel - grade(tone).Level, tone + 1));
  }
  return saturated(value + gain(grade(startTone).Level - 1, startTone));
}

int statAt(const Record& servant, const ServantStat& stat, int level, int tone) {
  const Row& hero = HeroTable::instance()->getHeroElement(servant.IdType);
  // Summed as a double, so that the total cannot overflow before it is saturated.
  double equipment = 0;
  for (const Piece& piece : servant.Equipment) equipment += piece.*stat.equipment;
  return calculateNextValue(hero.*stat.base, level, hero.*stat.classPerMille, servant.*stat.growth,
                            saturated(equipment), tone, servant.initalTone);
}
