#pragma once

#include <array>
#include <map>
#include <optional>
#include <string_view>
#include <vector>

#include "cscommon/protocol/Records.h"
#include "cscommon/protocol/SyncedValues.h"
#include "cscommon/tables/ItemTables.h"

/// What forging and strengthening a piece of equipment take and give, without widgets.
namespace EquipmentRules {

using Piece = PBEquipmentDataWraper;
using Servant = PBPlayerServantCoreWraper;
using Forge = EquiptrainElement;

inline constexpr int kTopGrade = 10;
inline constexpr int kSlotCount = 6;
/// The material types of a strengthening.
inline constexpr int kPieceMaterial = 0;
inline constexpr int kSlotCopies = 1;
inline constexpr int kSureRate = 100;

/// A stat that a piece may favour, numbered 1 life to 7 dodge.
struct StatKind {
  int number;
  /// Offered when the row's value here is 0 or more.
  int Forge::*offer;
  int Forge::*growth;
  std::string_view growthKey;
  std::string_view forgeKey;
  std::string_view nameKey;
  int32_t Piece::*value;
};

extern const std::array<StatKind, 7> kStatKinds;

/// The row of the piece's grade; an invalid one for a piece that the table lacks.
const Forge& rowOf(const Piece& piece);
/// The same piece a grade higher, or the row itself at the top or for an invalid row.
const Forge& nextGrade(const Forge& row);
/// In the order 1 to 7; none for an invalid row.
std::vector<const StatKind*> offeredKinds(const Forge& row);

/// Cuts to one decimal place, toward zero.
double switchTwoPoint(double value);
/// The percentage that the kind grows by beyond the plain gain, at the row's grade.
double growthPercent(const Forge& row, const StatKind& kind);

/// The item ids that forging the row takes, each with its count; a repeated id keeps the later
/// count, and a column of -1 or 0 names none.
std::map<int, int> forgeMaterials(const Forge& row);

int heldCount(const SyncedValues& player, int itemId);
/// The item that the servant's type shows in a slot, and its description; 0 and "" when the table
/// has no such row.
int slotItem(int servantType, int slot);
std::string_view slotText(int servantType, int slot);

/// The text key of the first check that forging the piece fails, or nothing.
std::optional<std::string_view> refusalToForge(const SyncedValues& player, const Servant& servant,
                                               const Piece& piece);

/// The piece's stats at that row and level, as a record of its own.
Piece statsAt(int row, int level);
/// What one more level gives: a grade higher at the grade's top level, where there is one.
Piece nextLevelStats(const Piece& piece);

struct Strengthening {
  int coins = 0;
  int itemId = 0;
  int needed = 0;
  int rate = 0;
};
/// Whether the piece has a level above it within its grade.
bool canStrengthen(const Piece& piece);
/// The price and the chance of a strengthening with that material type.
Strengthening strengthening(const Servant& servant, int slot, int materialType);
std::optional<std::string_view> refusalToStrengthen(const SyncedValues& player,
                                                    const Servant& servant, int slot,
                                                    int materialType);

}  // namespace EquipmentRules
