#pragma once

#include <span>
#include <vector>

#include "cscommon/protocol/Records.h"

/// The stats of a piece of equipment before its growth and grade factors; only the seven stats are
/// used.
using EquipmentData = PBEquipmentDataWraper;

/// The servant rules that the client and the game server compute alike, down to the precision of
/// each step and the order of the random draws.
class ServantUtil {
 public:
  /// What `getLevelUpExp` gives for a servant that cannot level further.
  static constexpr int kCannotLevelUp = 9999;

  /// The count of the first bag entry with that id, or 0.
  static int getPlayerItemCount(std::span<const PBItemDataWraper> items, int itemId);

  /// The experience from `level` to the next.
  static int getLevelUpExp(int heroId, int level);
  /// The experience from level 1 to `level`; 0 for an unknown type or a level beyond the cap.
  static int getSupplyExp(int heroId, int level);

  /// The growth tone, 0 to 4, for a roll of 0 to 99.
  static int randomTone(int roll);
  /// A value drawn from the tone's fifth of the range above `low` up to `high`.
  static int calculateGrowTone(int tone, int low, int high);

  /// A level-1 record for a servant type or else a single monster; an empty one for any other id.
  /// An id above 0 seeds the process-wide generator anew, from the id and the clock.
  static PBPlayerServantCoreWraper getInitServant(int heroId, int getTime);
  static std::vector<PBPlayerServantCoreWraper> getMonsterServants(const std::vector<int>& ids);

  /// The servant with its family's stat raised by the bonus of that Dan level.
  static PBPlayerServantCoreWraper getFamilyServantPropertyByDanLevel(
      PBPlayerServantCoreWraper servant, int familyId, int danLevel);

  // Below, `row` is the `Number` of a piece at a forge grade in EquiptrainTable.

  /// A level-1 piece with its base stats; an empty slot for an unknown piece.
  static PBEquipmentDataWraper getDefaultEquipmentByID(int equipmentId);
  /// The piece as if all its levels were gained in `row`, weighed by the stage `gradeRow`.
  static PBEquipmentDataWraper getEquipmentData(int row, int level, int gradeRow);
  /// Adds the stats of the piece at `level` to `slot`, grade by grade from `row` down to grade 0.
  static void getEquipmentData(int row, int level, PBEquipmentDataWraper& slot,
                               EquipmentData* sums = nullptr);
  /// Adds one grade's part: the gain of `count` - 1 levels, and at grade 0 the base stats.
  static void getEquipmentData(PBEquipmentDataWraper& slot, int row, int count, int forgeLv,
                               EquipmentData* sums = nullptr);
};
