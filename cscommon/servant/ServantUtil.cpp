/*
 * Creates servants and equipment from the tables and answers questions about experience.
 * getInitServant starts a hero with random growths and skill slots, then equips it and rates it,
 * while a monster is copied from its row. Equipment stats all go through addGains, which adds to
 * what a piece already holds; the getEquipmentData overloads decide which forge rows and how many
 * levels it counts. kStats and kGrowths let one loop treat every stat alike.
 */
#include "cscommon/servant/ServantUtil.h"

#include <algorithm>
#include <array>
#include <cstdlib>

#include "cscommon/base/Arithmetic.h"
#include "cscommon/base/Host.h"
#include "cscommon/base/SysRandom.h"
#include "cscommon/lookups/EquiptrainTableUtil.h"
#include "cscommon/lookups/FightTableUtil.h"
#include "cscommon/lookups/MasterTableUtil.h"
#include "cscommon/lookups/TableUtil.h"
#include "cscommon/tables/ItemTables.h"
#include "cscommon/tables/ServantTables.h"

namespace {

using Servant = PBPlayerServantCoreWraper;
using Piece = PBEquipmentDataWraper;
using Hero = HeroElement;
using Forge = EquiptrainElement;

// Tones run from 0 to 4. The count must stay one more than the number of roll limits below, which
// is what randomTone can return.
constexpr int kGrowthTones = 5;
/// The first roll that no longer gives tone 0, 1, 2 and 3.
constexpr std::array kToneRollLimits = {40, 70, 90, 95};
constexpr int kToneRolls = 100;

/// Where one stat stands in the records and the equipment tables.
struct Stat {
  int Servant::*ofServant;
  int Piece::*ofPiece;
  int EquipmentElement::*base;
  // What one level adds, before any weighing.
  int Forge::*gain;
  // Per mille put on top of the gain: 250 makes it 1.25 times as large.
  int Forge::*growth;
};

// In the order of a family's `attr`, which counts from 1.
constexpr Stat kStats[] = {
    {&Servant::Life, &Piece::HP, &EquipmentElement::HP, &Forge::HPAdd, &Forge::HPGrow},
    {&Servant::AP, &Piece::AP, &EquipmentElement::AP, &Forge::APAdd, &Forge::APGrow},
    {&Servant::MP, &Piece::MP, &EquipmentElement::MP, &Forge::MPAdd, &Forge::MPGrow},
    {&Servant::PD, &Piece::PD, &EquipmentElement::PD, &Forge::PDAdd, &Forge::PDGrow},
    {&Servant::MD, &Piece::MD, &EquipmentElement::MD, &Forge::MDAdd, &Forge::MDGrow},
    {&Servant::Crit, &Piece::Crit, &EquipmentElement::Crit, &Forge::CritAdd, &Forge::CritGrow},
    {&Servant::Dodge, &Piece::Dodge, &EquipmentElement::Dodge, &Forge::DodgeAdd, &Forge::DodgeGrow},
};

// The hero's bounds for the growth of one stat, and where the servant keeps the drawn growth and
// its tone.
struct Growth {
  int Hero::*low;
  int Hero::*high;
  int Servant::*value;
  int Servant::*tone;
};

// In the order of the draws.
constexpr Growth kGrowths[] = {
    {&Hero::LVAP2, &Hero::LVAP1, &Servant::APadd, &Servant::GrowApTone},
    {&Hero::LVMP2, &Hero::LVMP1, &Servant::MPadd, &Servant::GrowMpTone},
    {&Hero::LVPD2, &Hero::LVPD1, &Servant::PDadd, &Servant::GrowPDTone},
    {&Hero::LVMD2, &Hero::LVMD1, &Servant::MDadd, &Servant::GrowMDTone},
    {&Hero::LVCrit2, &Hero::LVCrit1, &Servant::Critadd, &Servant::GrowCirtTone},
    {&Hero::LVDodge2, &Hero::LVDodge1, &Servant::Dodgeadd, &Servant::GrowDodgeTone},
    {&Hero::LVHP2, &Hero::LVHP1, &Servant::Lifeadd, &Servant::GrowLifeTone},
};

// Single precision throughout, on purpose: the game server rounds the same way.
float single(int value) { return static_cast<float>(value); }
float perMille(int value) { return single(value) / 1000; }

// Takes the Number of a row, which is also what a piece made by getEquipmentData keeps as its
// IdType.
const Forge& forgeRow(int number) {
  return EquiptrainTable::instance()->getEquiptrainElement(number);
}

/// Adds `levels` gains of `forge`, weighed by the stage `grade`, to each stat that the piece has.
void addGains(Piece& slot, const Forge& forge, int levels, int grade, bool withBase,
              EquipmentData* sums) {
  // The base values stand in the equipment row found with 0, whatever the stage of the given forge
  // row.
  const int baseId = EquiptrainTableUtil::instance()->getEquipmentID(forge.EQUIPMENTID, 0);
  const EquipmentElement& baseRow = EquipmentTable::instance()->getEquipmentElement(baseId);
  const HeroLevelElement& stage = HeroLevelTable::instance()->getHeroLevelElement(grade);
  // Without a valid stage the weighted gain is 0, and only the base values can still be added.
  const float gradeFactor = stage.valid ? perMille(stage.ClassColor) : 0;

  for (const Stat& stat : kStats) {
    // A negative base marks a stat that the piece does not have, so its gains are ignored too.
    if (baseRow.*stat.base < 0) continue;
    const int base = withBase ? baseRow.*stat.base : 0;
    const int gain = wrappingProduct(forge.*stat.gain, levels);
    const float weighedGain = single(gain) * (perMille(forge.*stat.growth) + 1) * gradeFactor;
    // With base 100, 9 levels of gain 4, growth 250 and a ClassColor of 1000, an empty slot gets
    // 100 + 36 * 1.25 = 145, while the sums below get the unweighted 136. The fraction is dropped
    // at each call, so merging calls for several stages could change the result.
    slot.*stat.ofPiece = truncated(single(wrappingSum(base, slot.*stat.ofPiece)) + weighedGain);
    if (sums) sums->*stat.ofPiece = wrappingSum(sums->*stat.ofPiece, wrappingSum(base, gain));
  }
}

void drawGrowths(Servant& servant, const Hero& hero) {
  for (const Growth& growth : kGrowths) {
    const int low = hero.*growth.low;
    const int high = hero.*growth.high;
    const int span = wrappingDifference(high, low);
    // Five tones need at least five values to share out. With fewer, the drawn offset serves as
    // the tone as well: bounds of 10 and 13 and a draw of 2 give tone 2 and growth 12.
    if (span >= kGrowthTones) {
      servant.*growth.tone = ServantUtil::randomTone(SysRandom::randValue(0, kToneRolls));
      servant.*growth.value = ServantUtil::calculateGrowTone(servant.*growth.tone, low, high);
    } else {
      servant.*growth.tone = SysRandom::randValue(0, span);
      servant.*growth.value = wrappingSum(low, servant.*growth.tone);
    }
  }
}

void drawSkillSlots(Servant& servant, const Hero& hero) {
  constexpr int kOpen = 0;
  constexpr int kClosed = -1;
  const int lastOpen = SysRandom::randValue(hero.INSLOT1, wrappingSum(hero.INSLOT2, 1));
  for (int slot = 0; slot < std::ssize(servant.SkillId); ++slot) {
    // Slots that already hold a skill keep it, so the hero's own skills must be set before this.
    // If the last open slot is 3 and the first two are taken, slots 2 and 3 become open and the
    // later ones closed.
    if (servant.SkillId[slot] < 1) servant.SkillId[slot] = slot <= lastOpen ? kOpen : kClosed;
  }
}

/// Hands the servant its job's first unforged pieces. Slots for which there are none stay empty.
void equip(Servant& servant, int job) {
  auto slot = servant.Equipment.begin();
  for (const Forge& forge : EquiptrainTable::instance()->getAllEquiptrainElement()) {
    if (forge.ForgeLv != 0 || forge.Vocation != job) continue;
    // Level 1 means no gains, so the piece has just its base values.
    const Piece piece = ServantUtil::getEquipmentData(forge.Number, 1, 0);
    for (const Stat& stat : kStats) {
      // The servant's own stats include its equipment, so they grow along with each piece handed
      // out.
      servant.*stat.ofServant = wrappingSum(servant.*stat.ofServant, piece.*stat.ofPiece);
    }
    *slot = piece;
    // One piece fills one slot, in the order of the table, until the slots run out.
    if (++slot == servant.Equipment.end()) return;
  }
}

Servant newHero(const Hero& hero, int getTime) {
  Servant servant{.GetTime = getTime,
                  .IdType = hero.ID,
                  .Life = hero.HP2,
                  .CaptainSkill = hero.CAPTAIN1,
                  .SkillId = {hero.ATTACK, hero.SKILL},
                  .AP = hero.AP1,
                  .MP = hero.MP1,
                  .PD = hero.PD1,
                  .MD = hero.MD1,
                  .Crit = hero.Crit1,
                  .Dodge = hero.Dodge1,
                  .HandSkillID = hero.HandSkill,
                  .AutoSkillID = hero.AutoSkill,
                  .PassiveSkillID = hero.PassiveSkill,
                  .initalTone = 0};
  // The order of these steps matters. Growths and slots draw random numbers one after another,
  // equip adds to the base stats set above, and the fight power comes last because it is worked
  // out from the finished servant.
  drawGrowths(servant, hero);
  drawSkillSlots(servant, hero);
  servant.Stone = SysRandom::randRangePick({100, 100, 100, 0}) + 1;
  equip(servant, ModelTable::instance()->getModelElement(hero.MODEL).JOB);
  servant.Atk = FightTableUtil::getFightPower(servant);
  return servant;
}

// Nothing is drawn or equipped here: stats, stone and Atk come straight from the row. The second
// skill slot is open and the ones after it are closed.
Servant newMonster(const MonsterElement& monster, int getTime) {
  const auto skillOrNone = [](int id) { return id > 0 ? id : -1; };
  return {.Stone = monster.GEM1,
          .GetTime = getTime,
          .IdType = monster.ID,
          .Life = monster.HP,
          .Atk = monster.ATK,
          .SkillId = {monster.ATTACK, 0, -1, -1, -1, -1},
          .AP = monster.AP,
          .MP = monster.MP,
          .PD = monster.PD,
          .MD = monster.MD2,
          .Crit = monster.Crit,
          .Dodge = monster.Dodge,
          .HandSkillID = skillOrNone(monster.HANDSKILL),
          .AutoSkillID = skillOrNone(monster.AUTOSKILL),
          .PassiveSkillID = skillOrNone(monster.PASSIVESKILL)};
}

}  // namespace

int ServantUtil::getPlayerItemCount(std::span<const PBItemDataWraper> items, int itemId) {
  // Only the first entry with the id counts, so this relies on a bag holding an item in a single
  // entry.
  const auto found = std::ranges::find(items, itemId, &PBItemDataWraper::Id);
  return found == items.end() ? 0 : found->Count;
}

int ServantUtil::getLevelUpExp(int heroId, int level) {
  const Hero& hero = HeroTable::instance()->getHeroElement(heroId);
  const HeroExpElement& row = HeroExpTable::instance()->getHeroExpElement(level);
  if (hero.ID <= 0 || !row.valid || level >= MasterTableUtil::getPlayerMaxLevel()) {
    return kCannotLevelUp;
  }
  // Indexed by the TONE of the hero's model, from 0 for D to 4 for S; any other value means that
  // the hero cannot level up.
  const std::array expByRarity = {row.D, row.C, row.B, row.A, row.S};
  const int rarity = ModelTable::instance()->getModelElement(hero.MODEL).TONE;
  return rarity >= 0 && rarity < std::ssize(expByRarity) ? expByRarity[rarity] : kCannotLevelUp;
}

int ServantUtil::getSupplyExp(int heroId, int level) {
  const Hero& hero = HeroTable::instance()->getHeroElement(heroId);
  // The highest level itself is allowed, unlike in getLevelUpExp, because the sum stops one level
  // short: level 4 adds the costs of levels 1, 2 and 3.
  if (hero.ID <= 0 || level > MasterTableUtil::getPlayerMaxLevel()) return 0;
  int exp = 0;
  for (int i = 1; i < level; ++i) exp = wrappingSum(exp, getLevelUpExp(heroId, i));
  return exp;
}

int ServantUtil::randomTone(int roll) {
  // The number of limits at or below the roll is the tone: 39 gives 0, 40 gives 1 and 95 gives 4.
  return static_cast<int>(std::ranges::upper_bound(kToneRollLimits, roll) -
                          kToneRollLimits.begin());
}

int ServantUtil::calculateGrowTone(int tone, int low, int high) {
  const int span = wrappingDifference(high, low);
  const int narrowWidth = span / kGrowthTones;
  const int wideBands = span % kGrowthTones;  // the first ones, each one value wider

  // The values above low are cut into five bands, and the first ones take the remainder. A span of
  // 12 gives widths of 3, 3, 2, 2 and 2, so tone 3 has 8 values below it and a draw of 0 yields
  // low + 9. The added 1 keeps low itself out.
  const int valuesBelow = tone * narrowWidth + std::min(tone, wideBands);
  const int width = narrowWidth + (tone < wideBands ? 1 : 0);
  const int offset = valuesBelow + SysRandom::randValue(0, width) + 1;
  return truncated(single(offset) + single(low));
}

Servant ServantUtil::getInitServant(int heroId, int getTime) {
  if (heroId <= 0) return {};
  // Seeds the generator shared by the whole process before anything is drawn. The same id at the
  // same host time gives the same seed.
  srand48(heroId + cscommon::host().now());

  const Hero& hero = HeroTable::instance()->getHeroElement(heroId);
  // An id found in both tables is a hero.
  if (hero.valid) return newHero(hero, getTime);
  const MonsterElement& monster = MonsterTable::instance()->getMonsterElement(heroId);
  if (monster.valid) return newMonster(monster, getTime);
  return {};
}

std::vector<Servant> ServantUtil::getMonsterServants(const std::vector<int>& ids) {
  std::vector<Servant> servants;
  servants.reserve(ids.size());
  // An unknown id still adds an empty servant, so results and ids match by position.
  for (const int id : ids) servants.push_back(getInitServant(id, 0));
  return servants;
}

Servant ServantUtil::getFamilyServantPropertyByDanLevel(Servant servant, int familyId,
                                                        int danLevel) {
  const int attr = familyTable::instance()->getfamilyElement(familyId).attr;
  // The codes count from 1, so 2 means AP. An unknown family or code leaves the servant unchanged.
  if (attr < 1 || attr > std::ssize(kStats)) return servant;

  const float factor = perMille(TableUtil::getFamilyPropertyAddtional(familyId, danLevel)) + 1;
  int& stat = servant.*kStats[attr - 1].ofServant;
  // Works on the copy that was passed in. A bonus of 250 per mille turns 200 into 250.
  stat = truncated(single(stat) * factor);
  return servant;
}

Piece ServantUtil::getDefaultEquipmentByID(int equipmentId) {
  const EquipmentElement& row = EquipmentTable::instance()->getEquipmentElement(equipmentId);
  if (!row.valid) return {};
  Piece piece{.IdType = equipmentId, .Level = 1};
  // A stat that the piece lacks has a negative base and is stored as 0.
  for (const Stat& stat : kStats) piece.*stat.ofPiece = std::max(row.*stat.base, 0);
  return piece;
}

Piece ServantUtil::getEquipmentData(int row, int level, int gradeRow) {
  Piece piece{.IdType = row, .Level = level};
  // Level 1 is the base, so a piece of level 10 gets nine gains, all from this one row. Lower
  // forge stages are not added.
  addGains(piece, forgeRow(row), wrappingDifference(level, 1), gradeRow, true, nullptr);
  return piece;
}

void ServantUtil::getEquipmentData(int row, int level, Piece& slot, EquipmentData* sums) {
  const Forge* forge = &forgeRow(row);
  // Walks down from the given row to the unforged one, relying on the stages of a piece having
  // consecutive numbers. The slot is added to and never cleared, so a second call on the same slot
  // would count everything again.
  while (forge->ForgeLv > 0) {
    const Forge& below = forgeRow(wrappingDifference(forge->Number, 1));
    // Each stage counts the levels between the limit of the stage below and its own. At level 25
    // with limits of 20 and 30, stage 1 gets 5 levels and stage 0 the remaining 19 above level 1.
    // At level 15 stage 1 comes to -5 and is skipped by the callee.
    const int levels = wrappingDifference(std::min(level, forge->ExtraLv), below.ExtraLv);
    // The callee counts one level less than it is given, hence the added 1.
    getEquipmentData(slot, forge->Number, wrappingSum(levels, 1), forge->ForgeLv, sums);
    forge = &below;
  }
  // A negative stage also ends the walk, and then no base is added.
  if (forge->ForgeLv == 0) {
    getEquipmentData(slot, forge->Number, std::min(level, forge->ExtraLv), 0, sums);
  }
}

void ServantUtil::getEquipmentData(Piece& slot, int row, int count, int forgeLv,
                                   EquipmentData* sums) {
  // A count of 1 adds the base alone if the stage is 0, and a count of 0 or less adds nothing at
  // all. Passing the base only at stage 0 keeps it from being added once per stage.
  if (count > 0) addGains(slot, forgeRow(row), count - 1, forgeLv, forgeLv == 0, sums);
}
