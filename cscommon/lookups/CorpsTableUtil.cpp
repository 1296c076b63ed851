/*
 * Prepares the weights and servant pools of the corps shop and draws its offers from them. Each
 * offer takes two steps in a fixed order: a tone is drawn by the weights of slot and level, which
 * also seeds the generator, and then a servant is drawn from that tone's pool. Both steps shift
 * the draw by the slot number.
 */
#include "cscommon/lookups/CorpsTableUtil.h"

#include <algorithm>
#include <cstdlib>

#include "cscommon/base/Host.h"
#include "cscommon/base/SysRandom.h"
#include "cscommon/tables/ServantTables.h"

namespace {

constexpr int kLevelsPerSlot = 10;
constexpr int kPercent = 100;
constexpr int kUnshifted = 0;

bool isTone(int tone) { return tone >= 0 && tone < CorpsTableUtil::kTones; }

/// A draw below `range`, moved on by a fifth of the range for each slot. All slots of one shop get
/// the same value from the generator, so this alone makes them differ.
int64_t shiftedDraw(int64_t range, int slot) {
  // With range 100 and slot 3 the shift is 60, so a value of 70 gives 130 % 100 = 30. Slot 5
  // shifts by the whole range and so draws like slot 0. In a pool of 3, slot 1 shifts by 3 / 5 =
  // 0. The range must not be 0.
  return (SysRandom::randValue() + range * slot / CorpsTableUtil::kSlots) % range;
}

}  // namespace

bool CorpsTableUtil::initialize() {
  initSlotPercent();
  initShopServantPool();
  m_maxLevel = 0;
  for (const CorpsElement& science : CorpsTable::instance()->getAllCorpsElement()) {
    m_maxLevel = std::max(m_maxLevel, science.LV);
  }
  return true;
}

void CorpsTableUtil::initSlotPercent() {
  for (int slot = 1; slot <= kSlots; ++slot) m_slotWeights[slot - 1] = initPercent(slot);
}

CorpsTableUtil::WeightTable CorpsTableUtil::initPercent(int slot) {
  const auto& rows = CorpsShopTable::instance()->getAllCorpsShopElement();
  WeightTable weights;
  // Slot 2 owns rows 10 to 19, and a row's place within the ten is the corps level. A short table
  // leaves the later slots with fewer levels or none.
  for (int i = kLevelsPerSlot * (slot - 1); i < kLevelsPerSlot * slot && i < std::ssize(rows);
       ++i) {
    // The order D to S makes the column index equal to the tone.
    weights.push_back({rows[i].D, rows[i].C, rows[i].B, rows[i].A, rows[i].S});
  }
  return weights;
}

void CorpsTableUtil::initShopServantPool() {
  m_pools = {};
  const auto& rows = CorpsShopTable::instance()->getAllCorpsShopElement();
  if (rows.empty()) return;

  const CorpsShopElement& first = rows.front();
  // The first row sets the prices for the whole shop, whatever the slot or level.
  const std::array prices = {first.DPRICE, first.CPRICE, first.BPRICE, first.APRICE, first.SPRICE};
  for (const HeroElement& hero : HeroTable::instance()->getAllHeroElement()) {
    const int tone = ModelTable::instance()->getModelElement(hero.MODEL).TONE;
    // The check also guards the index into prices.
    if (isTone(tone)) m_pools[tone].push_back({.ServantTypeId = hero.ID, .Price = prices[tone]});
  }
}

CorpsTableUtil::Shop CorpsTableUtil::generateRandomShopServant(int level) const {
  Shop shop;
  if (level < 0 || level >= m_maxLevel) return shop;
  // A slot whose pool is empty adds nothing, so the shop can be shorter than kSlots and a position
  // need not be the slot minus one.
  for (int slot = 1; slot <= kSlots; ++slot) {
    rotateServant(shop, rotateTone(m_slotWeights[slot - 1], level, slot), slot);
  }
  return shop;
}

void CorpsTableUtil::generateOneShopServant(Shop& shop, int position, int level) const {
  rotateOneServant(shop, rotateTone(m_slotWeights.front(), level, kUnshifted), position);
}

int CorpsTableUtil::rotateTone(const WeightTable& weights, int level, int slot) {
  // A level can be below the science cap and still have no weights; the -1 then leads to the pool
  // of tone 0.
  if (level < 0 || level >= std::ssize(weights)) return -1;
  srand48(cscommon::host().now());
  const int64_t draw = shiftedDraw(kPercent, slot);

  // The bounds are inclusive, as on the game server: S wins one draw more than its weight.
  int64_t bound = 0;
  for (int tone = kTones - 1; tone >= 0; --tone) {
    // With weights D 40, C 30, B 15, A 10, S 5, a draw of 15 passes S (bound 5) and stops at A
    // (bound 15).
    bound += weights[level][tone];
    if (draw <= bound) return tone;
  }
  return -1;
}

void CorpsTableUtil::rotateServant(Shop& shop, int tone, int slot) const {
  if (const auto* servant = drawServant(tone, slot)) shop.push_back(*servant);
}

void CorpsTableUtil::rotateOneServant(Shop& shop, int tone, int position) const {
  if (position < 0 || position >= std::ssize(shop)) return;
  const int slot = isTone(tone) ? 1 : kUnshifted;
  if (const auto* servant = drawServant(tone, slot)) shop[position] = *servant;
}

const PBCorpsShopServantWraper* CorpsTableUtil::drawServant(int tone, int slot) const {
  const auto& pool = m_pools[isTone(tone) ? tone : 0];
  // The empty check also prevents a modulo by zero. The pointer leads into m_pools, so callers
  // copy the servant at once.
  return pool.empty() ? nullptr : &pool[shiftedDraw(std::ssize(pool), slot)];
}
