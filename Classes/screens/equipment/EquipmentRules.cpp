/*
 * Works out, from the tables and the player's synced values, what a piece gains, what it costs and
 * why an action is refused. Most questions start at `rowOf`, which leads from a piece to its
 * grade's row; costs, offered stats and the level limit are read from that row. The two refusal
 * functions build on the cost functions and return a text key for the first failed check, so the
 * order of their checks decides which message the player gets. Nothing here changes the player or
 * the servant.
 */
#include "Classes/screens/equipment/EquipmentRules.h"

#include "cscommon/lookups/EquiptrainTableUtil.h"
#include "cscommon/lookups/TableUtil.h"
#include "cscommon/servant/ServantUtil.h"
#include "cscommon/tables/ServantTables.h"

namespace EquipmentRules {
namespace {

constexpr long long kPerMilleWhole = 1000;
// What the lookup of an equipment id and grade gives when there is no such row.
constexpr int kNoRow = -1;

}  // namespace

// clang-format off
const std::array<StatKind, 7> kStatKinds = {{
    {1, &Forge::HPAdd, &Forge::HPGrow, "sheng_ming_li_cheng_zhang", "sheng_ming_pian_xiang", "sheng_ming_li",
     &Piece::HP},
    {2, &Forge::APAdd, &Forge::APGrow, "wu_gong_cheng_zhang", "wu_gong_pian_xiang", "wu_gong", &Piece::AP},
    {3, &Forge::MPAdd, &Forge::MPGrow, "mo_gong_cheng_zhang", "mo_gong_pian_xiang", "mo_gong", &Piece::MP},
    {4, &Forge::PDAdd, &Forge::PDGrow, "wu_fang_cheng_zhang", "wu_fang_pian_xiang", "wu_fang", &Piece::PD},
    {5, &Forge::MDAdd, &Forge::MDGrow, "mo_fang_cheng_zhang", "mo_fang_pian_xiang", "mo_fang", &Piece::MD},
    {6, &Forge::CritAdd, &Forge::CritGrow, "bao_ji_cheng_zhang", "bao_ji_pian_xiang", "bao_ji", &Piece::Crit},
    {7, &Forge::DodgeAdd, &Forge::DodgeGrow, "shan_bi_cheng_zhang", "shan_bi_pian_xiang", "shan_bi",
     &Piece::Dodge},
}};
// clang-format on

const Forge& rowOf(const Piece& piece) {
  return EquiptrainTable::instance()->getEquiptrainElement(piece.IdType);
}

// Returns the very same object when there is no higher grade, so callers can detect the top by
// comparing addresses, as `nextLevelStats` does.
const Forge& nextGrade(const Forge& row) {
  if (!row.valid) return row;
  const int next =
      EquiptrainTableUtil::instance()->getEquipmentID(row.EQUIPMENTID, row.ForgeLv + 1);
  return next == kNoRow ? row : EquiptrainTable::instance()->getEquiptrainElement(next);
}

std::vector<const StatKind*> offeredKinds(const Forge& row) {
  std::vector<const StatKind*> kinds;
  if (!row.valid) return kinds;
  for (const StatKind& kind : kStatKinds) {
    // An offer of 0 still counts; only a negative value leaves the kind out.
    if (row.*kind.offer >= 0) kinds.push_back(&kind);
  }
  return kinds;
}

double switchTwoPoint(double value) {
  // The cast drops the rest instead of rounding: 7.19 becomes 71.9, then 71, then 7.1, and -7.19
  // becomes -7.1.
  return static_cast<double>(static_cast<long long>(value * 10)) / 10;
}

double growthPercent(const Forge& row, const StatKind& kind) {
  // ((1 + growth / 1000) x colour / 1000 - 1) x 100, in tenths of a percent and cut toward zero as
  // `switchTwoPoint` does, but in whole numbers: in floating point 7.1 would come out as 7.
  const int classColor = HeroLevelTable::instance()->getHeroLevelElement(row.ForgeLv).ClassColor;
  // With growth 50 and colour 1100 this is (1050 x 1100 - 1000000) / 1000 = 155 tenths, returned
  // as 15.5. The 64-bit operands keep the product from overflowing an int.
  const long long tenths =
      ((kPerMilleWhole + row.*kind.growth) * static_cast<long long>(classColor) -
       kPerMilleWhole * kPerMilleWhole) /
      kPerMilleWhole;
  return static_cast<double>(tenths) / 10;
}

std::map<int, int> forgeMaterials(const Forge& row) {
  const std::pair<int, int> columns[] = {{row.ForgeItem1, row.ForgeItemCount1},
                                         {row.ForgeItem2, row.ForgeItemCount2},
                                         {row.ForgeItem3, row.ForgeItemCount3},
                                         {row.ForgeItem4, row.ForgeItemCount4}};
  std::map<int, int> materials;
  for (const auto& [item, count] : columns) {
    if (item > 0) materials[item] = count;
  }
  return materials;
}

int heldCount(const SyncedValues& player, int itemId) {
  return ServantUtil::getPlayerItemCount(player.ItemPack, itemId);
}

namespace {

const EquipcontentElement& contentOf(int servantType) {
  return EquipcontentTable::instance()->getEquipcontentElement(servantType);
}

}  // namespace

int slotItem(int servantType, int slot) {
  const EquipcontentElement& row = contentOf(servantType);
  const int items[] = {row.EQUIPMENTID1, row.EQUIPMENTID2, row.EQUIPMENTID3,
                       row.EQUIPMENTID4, row.EQUIPMENTID5, row.EQUIPMENTID6};
  // The validity and range tests come before the indexing, so a slot of -1 or 6 gives 0 without
  // touching the array.
  return row.valid && slot >= 0 && slot < kSlotCount ? items[slot] : 0;
}

std::string_view slotText(int servantType, int slot) {
  const EquipcontentElement& row = contentOf(servantType);
  const std::string_view* texts[] = {&row.TEXT1, &row.TEXT2, &row.TEXT3,
                                     &row.TEXT4, &row.TEXT5, &row.TEXT6};
  return row.valid && slot >= 0 && slot < kSlotCount ? *texts[slot] : "";
}

// Checks coins, materials, level, top grade and the servant's grade, in that order. A piece that
// fails several is refused for the earliest alone, so one short of both coins and level hears
// about the coins.
std::optional<std::string_view> refusalToForge(const SyncedValues& player, const Servant& servant,
                                               const Piece& piece) {
  const Forge& row = rowOf(piece);
  if (player.MoneyCoin < row.ForgeMoney) return "jin_bi_bu_zu_wu_fa_duan_zao";
  for (const auto& [item, needed] : forgeMaterials(row)) {
    if (heldCount(player, item) < needed) return "duan_zao_cai_liao_bu_zu";
  }
  // Forging needs the piece at the top level of its grade: with ExtraLv 20, level 19 is refused
  // and level 20 passes.
  if (piece.Level < row.ExtraLv) return "duan_zao_deng_ji_bu_zu";
  if (row.ForgeLv >= kTopGrade) return "zhuang_bei_duan_zao_pin_jie_da_shang_xian";
  // The piece may reach the servant's grade but not pass it: with Tone 5, a piece of grade 4 may
  // be forged and one of grade 5 may not.
  if (row.ForgeLv >= servant.Tone) return "zhuang_bei_pin_jie_bu_chao_guo_ying_ling";
  return std::nullopt;
}

Piece statsAt(int row, int level) {
  Piece stats{};
  ServantUtil::getEquipmentData(row, level, stats);
  return stats;
}

Piece nextLevelStats(const Piece& piece) {
  const Forge& row = rowOf(piece);
  // Below the grade's limit the row stays and only the level rises: with ExtraLv 20, level 19 is
  // shown as level 20.
  if (piece.Level < row.ExtraLv) return statsAt(piece.IdType, piece.Level + 1);
  // The same address means that no higher grade exists; the current stats come back, and a caller
  // that subtracts them gets a gain of 0.
  if (&nextGrade(row) == &row) return statsAt(piece.IdType, piece.Level);
  // The row numbered one above stands for the next grade.
  return statsAt(piece.IdType + 1, piece.Level + 1);
}

// Strict, so a piece whose level equals ExtraLv cannot be strengthened; that is also the level at
// which `refusalToForge` stops objecting to the level.
bool canStrengthen(const Piece& piece) { return piece.Level < rowOf(piece).ExtraLv; }

// The coins depend on the piece's level alone and are the same for both material types; item,
// count and chance differ. The slot indexes the servant's pieces unchecked, so callers must pass
// an existing one.
Strengthening strengthening(const Servant& servant, int slot, int materialType) {
  const Piece& piece = servant.Equipment[static_cast<size_t>(slot)];
  const Forge& row = rowOf(piece);
  const EquipgoldElement& level = EquipgoldTable::instance()->getEquipgoldElement(piece.Level);
  if (materialType == kSlotCopies) {
    return {level.Gold, slotItem(servant.IdType, slot),
            TableUtil::getOptionalConfig(Option::SpecialStrengthenMaterials), kSureRate};
  }
  // Every type other than `kSlotCopies` ends here, with the chance taken from the row of the
  // current level.
  return {level.Gold, row.EnhancedItemID, row.EnhancedItemCount, level.PROBABILITY};
}

std::optional<std::string_view> refusalToStrengthen(const SyncedValues& player,
                                                    const Servant& servant, int slot,
                                                    int materialType) {
  const Strengthening price = strengthening(servant, slot, materialType);
  if (player.MoneyCoin < price.coins) return "jin_bi_bu_zu_wu_fa_jin_hua";
  if (heldCount(player, price.itemId) < price.needed) return "qiang_hua_cai_liao_bu_zu";
  // Tested last, so a piece at its limit is refused for coins or materials first if those are
  // short.
  if (!canStrengthen(servant.Equipment[static_cast<size_t>(slot)])) {
    return "pin_zhi_zui_gao_ji_wu_fa_duan_zao";
  }
  return std::nullopt;
}

}  // namespace EquipmentRules
