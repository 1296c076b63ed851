#pragma once

#include "cscommon/tables/DeclareTable.h"

// Equipment, items and fixed prices.
// clang-format off

/// Each piece of equipment at each forge grade. A piece's grades have consecutive numbers.
SIXFOLD_TABLE(Equiptrain, "equiptrainxlsx", Number,
  (int, Number) (string, Name) (string, Description)
  (int, Vocation)  // the job
  (int, Parts) (string, ICON)
  (int, EQUIPMENTID) (int, ForgeLv, 0)  // the piece and the grade
  (int, ExtraLv, 0)  // the highest strengthening level at this grade
  // The gain for each strengthening level.
  (int, HPAdd) (int, APAdd) (int, MPAdd) (int, PDAdd) (int, MDAdd) (int, CritAdd) (int, DodgeAdd)
  (int, EnhancedMoney) (int, EnhancedItemID) (int, EnhancedItemCount)
  // Per mille on top of the gain.
  (int, HPGrow) (int, APGrow) (int, MPGrow) (int, PDGrow)
  (int, MDGrow) (int, CritGrow) (int, DodgeGrow)
  // What forging to the next grade costs.
  (int, ForgeItem1) (int, ForgeItem2) (int, ForgeItem3) (int, ForgeItem4)
  (int, ForgeItemCount1) (int, ForgeItemCount2) (int, ForgeItemCount3) (int, ForgeItemCount4)
  (int, ForgeMoney)
);

/// The base stats of a piece, by the `Number` of its grade 0. Negative: it lacks that stat.
SIXFOLD_TABLE(Equipment, "equipment", Number,
  (int, Number) (string, NAME)
  (int, HP) (int, AP) (int, MP) (int, PD) (int, MD) (int, Crit) (int, Dodge)
  (int, AdvanceHP) (int, AdvanceAP) (int, AdvanceMP) (int, AdvancePD)
  (int, AdvanceMD) (int, AdvanceCrit) (int, AdvanceDodge)
);

/// The coins that strengthening from each level costs.
SIXFOLD_TABLE(Equipgold, "equipgold", Level,
  (int, Level) (int, Gold, 0) (int, PROBABILITY, 0)
);

/// The items that a servant type shows in its six equipment slots.
SIXFOLD_TABLE(Equipcontent, "equipcontent", SEVANTID,
  (int, SEVANTID)
  (int, EQUIPMENTID1) (string, TEXT1)
  (int, EQUIPMENTID2) (string, TEXT2)
  (int, EQUIPMENTID3) (string, TEXT3)
  (int, EQUIPMENTID4) (string, TEXT4)
  (int, EQUIPMENTID5) (string, TEXT5)
  (int, EQUIPMENTID6) (string, TEXT6)
);

/// The items. `EFFCETVAL` is what one gives, such as a book's experience.
SIXFOLD_TABLE(Item, "item", ID,
  (int, ID) (string, NAME) (string, TEXT) (string, RESOURCES) (int, EFFCETVAL)
);

/// Purchases and corps donations at fixed prices.
SIXFOLD_TABLE(Price, "money", ID,
  (int, ID) (string, TEXT) (int, UPDOWN) (int, COIN)
  (int, NUMBER) (int, LIMIT) (int, COUNT)  // the price, the times allowed, the yield
);

// clang-format on
