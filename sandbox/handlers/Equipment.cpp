// Forging and strengthening the pieces of equipment.

#include <map>
#include <set>

#include "cscommon/lookups/EquiptrainTableUtil.h"
#include "cscommon/lookups/TableUtil.h"
#include "cscommon/servant/ServantUtil.h"
#include "cscommon/tables/ItemTables.h"
#include "sandbox/world/Feature.h"

namespace sandbox {
namespace {

using Piece = PBEquipmentDataWraper;

constexpr int kTopGrade = 10;
// Must match the number of entries in kOffers, where it also bounds the kind that a request may
// name.
constexpr int kStatKinds = 7;
constexpr int kCopiesOfTheSlotsItem = 1;

/// The players whose next strengthening fails, by id.
std::set<int64_t> g_failNext;

const EquiptrainElement& rowOf(const Piece& piece) {
  return EquiptrainTable::instance()->getEquiptrainElement(piece.IdType);
}

// Builds the piece from nothing but row and level, then has the stats filled in. Assigning the
// result over an old piece drops whatever else that piece held.
Piece pieceAt(int row, int level) {
  Piece piece{.IdType = row, .Level = level};
  ServantUtil::getEquipmentData(row, level, piece);
  return piece;
}

int ownedCount(const Player& player, int itemId) {
  return ServantUtil::getPlayerItemCount(player.ItemPack, itemId);
}

void payItem(Player& player, int itemId, int count) {
  // The stock is checked before taking, so a shortage refuses the request and does not take part
  // of the count.
  require(ownedCount(player, itemId) >= count);
  player.take(itemId, count);
}

bool offers(const EquiptrainElement& row, int kind) {
  const int EquiptrainElement::*kOffers[kStatKinds] = {
      &EquiptrainElement::HPAdd,   &EquiptrainElement::APAdd, &EquiptrainElement::MPAdd,
      &EquiptrainElement::PDAdd,   &EquiptrainElement::MDAdd, &EquiptrainElement::CritAdd,
      &EquiptrainElement::DodgeAdd};
  // Kinds count from 1, so kind 2 reads APAdd. The range is tested before the array is indexed,
  // and a negative value in the column means that the row does not offer that stat.
  return kind >= 1 && kind <= kStatKinds && row.*kOffers[kind - 1] >= 0;
}

/// The item that the servant type shows in that slot, or 0.
int slotItem(const Servant& servant, int slot) {
  const EquipcontentElement& row =
      EquipcontentTable::instance()->getEquipcontentElement(servant.IdType);
  // The slot indexes this array of six unchecked, so the caller must have validated it; strengthen
  // does so when it picks the piece.
  const int kItems[] = {row.EQUIPMENTID1, row.EQUIPMENTID2, row.EQUIPMENTID3,
                        row.EQUIPMENTID4, row.EQUIPMENTID5, row.EQUIPMENTID6};
  return row.valid ? kItems[slot] : 0;
}

void forge(Context& context, const CSEquipmentForgeWraper& request) {
  Player& player = context.player;
  Servant& servant = player.servant(request.ServantIndex);
  Piece& piece = at(servant.Equipment, request.EquipmentSlot);
  const EquiptrainElement& row = rowOf(piece);
  // The new grade may be at most 10 and at most the servant's Tone: with a Tone of 4, a piece of
  // grade 3 can be forged and one of grade 4 cannot.
  require(row.valid && row.ForgeLv < kTopGrade && row.ForgeLv < servant.Tone);
  const int next =
      EquiptrainTableUtil::instance()->getEquipmentID(row.EQUIPMENTID, row.ForgeLv + 1);
  // ExtraLv is also the level at which strengthen stops. With an ExtraLv of 20, a piece must reach
  // level 20 before it can be forged.
  require(next != -1 && piece.Level >= row.ExtraLv && offers(row, request.EquipmentProperty));

  player.pay(kCoins, row.ForgeMoney);
  const std::pair<int, int> kMaterials[] = {{row.ForgeItem1, row.ForgeItemCount1},
                                            {row.ForgeItem2, row.ForgeItemCount2},
                                            {row.ForgeItem3, row.ForgeItemCount3},
                                            {row.ForgeItem4, row.ForgeItemCount4}};
  // A repeated item is paid once, with the count of its later column, as the client asks.
  std::map<int, int> materials;
  // Columns without an item are skipped. If item 7 stands in two columns with counts 3 and 5, the
  // map keeps 5 and the player pays 5, not 8.
  for (const auto& [item, count] : kMaterials) {
    if (item > 0) materials[item] = count;
  }
  for (const auto& [item, count] : materials) payItem(player, item, count);

  // Forging changes the row and keeps the level.
  piece = pieceAt(next, piece.Level);
  player.recomputeStats(request.ServantIndex);
}

void strengthen(Context& context, const CSEquipmentStrengthenWraper& request) {
  Player& player = context.player;
  Servant& servant = player.servant(request.ServantIndex);
  Piece& piece = at(servant.Equipment, request.EquipmentSlot);
  const EquiptrainElement& row = rowOf(piece);
  require(row.valid && piece.Level < row.ExtraLv);
  require(request.MatrialType == 0 || request.MatrialType == kCopiesOfTheSlotsItem);

  // The price and the chance go by the level before the rise. The coins are spent even when the
  // attempt fails.
  const EquipgoldElement& cost = EquipgoldTable::instance()->getEquipgoldElement(piece.Level);
  player.pay(kCoins, cost.Gold);
  bool succeeds = true;
  // Paying with copies of the slot's own item leaves out the roll, so it succeeds unless a failure
  // was ordered by command.
  if (request.MatrialType == kCopiesOfTheSlotsItem) {
    const int item = slotItem(servant, request.EquipmentSlot);
    require(item > 0);
    payItem(player, item, TableUtil::getOptionalConfig(Option::SpecialStrengthenMaterials));
  } else {
    payItem(player, row.EnhancedItemID, row.EnhancedItemCount);
    // The roll is 0 to 99, so a PROBABILITY of 30 succeeds for 0 to 29 and one of 100 cannot miss.
    succeeds = lrand48() % 100 < cost.PROBABILITY;
  }
  // Erasing both tests for the mark and uses it up, so it spoils a single attempt. It stands after
  // the payments, so an attempt refused for lack of materials leaves the mark in place.
  if (g_failNext.erase(player.BaseId) > 0) succeeds = false;

  if (succeeds) {
    piece = pieceAt(piece.IdType, piece.Level + 1);
    player.recomputeStats(request.ServantIndex);
  }
  context.reply(SCEquipmentStrengthenResultWraper{.result = succeeds ? 1 : 0});
}

void strengthenToTheTop(Context& context, const CSEquipStreng2TopLevelWraper& request) {
  Player& player = context.player;
  Servant& servant = player.servant(request.ServantIdx);
  Piece& piece = at(servant.Equipment, request.EquipSlot);
  const EquiptrainElement& row = rowOf(piece);
  require(row.valid);
  // Charges each level in turn: from level 3 to a top of 6, the rows 3, 4 and 5 are paid. Only
  // coins are needed, and there is no roll.
  for (int level = piece.Level; level < row.ExtraLv; ++level) {
    player.pay(kCoins, EquipgoldTable::instance()->getEquipgoldElement(level).Gold);
  }
  // For a piece at or above the top the loop has charged nothing. Leaving here also keeps a piece
  // above it from being set back to ExtraLv.
  if (piece.Level >= row.ExtraLv) return;
  piece = pieceAt(piece.IdType, row.ExtraLv);
  player.recomputeStats(request.ServantIdx);
}

/// equip PACK SLOT GRADE LEVEL: the piece of that kind at that grade and level.
void setPiece(Context& context, Arguments& words) {
  Player& player = context.player;
  const int packIndex = words.integer();
  // The words are read one statement at a time, which keeps them in the order they were typed.
  Piece& piece = at(player.servant(packIndex).Equipment, words.integer());
  const int grade = words.integer();
  const int level = words.integer();
  const EquiptrainElement& row = rowOf(piece);
  require(row.valid && level >= 1);
  // Looks for the row with the same EQUIPMENTID at the wanted grade, so the kind of piece stays
  // the same; -1 means there is no such grade.
  const int number = EquiptrainTableUtil::instance()->getEquipmentID(row.EQUIPMENTID, grade);
  require(number != -1);
  piece = pieceAt(number, level);
  player.recomputeStats(packIndex);
}

const Feature kEquipment([](Handlers& handlers) {
  handlers.answer(forge, strengthen, strengthenToTheTop);
  handlers.commands["equip"] = setPiece;
  handlers.commands["fail-strengthening"] = [](Context& context, Arguments&) {
    // The set holds a player once, so giving the command twice still spoils only one attempt. It
    // lives in memory and is gone after a restart.
    g_failNext.insert(context.player.BaseId);
  };
});

}  // namespace
}  // namespace sandbox
