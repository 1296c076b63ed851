#pragma once

#include <array>
#include <vector>

#include "cscommon/lookups/Lookup.h"
#include "cscommon/protocol/Records.h"
#include "cscommon/tables/SocialTables.h"

/// The level cap of the corps sciences, and the draw of the servants that a corps shop offers.
/// A tone here is a servant's rarity, 0 (D) to 4 (S); shop slots count from 1, levels from 0.
class CorpsTableUtil : public Lookup<CorpsTableUtil> {
 public:
  static constexpr int kTones = 5;
  static constexpr int kSlots = 5;
  using Shop = std::vector<PBCorpsShopServantWraper>;
  /// For each corps level, the chance of each tone in percent.
  using WeightTable = std::vector<std::array<int, kTones>>;

  CorpsTableUtil() { initialize(); }
  bool initialize();

  /// The highest level of a science; 0 when there are none.
  int getMaxLevel() const { return m_maxLevel; }
  static int getSkillUpExp(const CorpsElement& science) { return science.EXP; }
  static int getSkillValue(const CorpsElement&) { return 0; }

  /// A servant for each slot whose tone has any; empty for a level that is not below the cap.
  Shop generateRandomShopServant(int level) const;
  /// Draws the offer at `position` anew, with the weights of the first slot.
  void generateOneShopServant(Shop& shop, int position, int level) const;

  /// Seeds the process-wide generator from the clock and draws a tone; -1 when the weights leave
  /// the draw uncovered.
  static int rotateTone(const WeightTable& weights, int level, int slot);
  /// Appends a servant of that tone, or of tone 0 for -1, if there is one.
  void rotateServant(Shop& shop, int tone, int slot) const;
  /// The same in place of the offer at `position`.
  void rotateOneServant(Shop& shop, int tone, int position) const;

 private:
  void initSlotPercent();
  static WeightTable initPercent(int slot);
  void initShopServantPool();
  const PBCorpsShopServantWraper* drawServant(int tone, int slot) const;

  std::array<WeightTable, kSlots> m_slotWeights;
  std::array<std::vector<PBCorpsShopServantWraper>, kTones> m_pools;
  int m_maxLevel = 0;
};
