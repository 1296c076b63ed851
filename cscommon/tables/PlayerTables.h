#pragma once

#include "cscommon/tables/DeclareTable.h"

// What depends on the player's level and VIP level.
// clang-format off

/// The values of each player level.
SIXFOLD_TABLE(Master, "master", LV,
  (int, LV) (int, EXP)
  (int, PHY)  // the stamina cap
  (int, REPLY1) (int, REPLY2)
  (int, NUM)  // places in the servant bag
  (int, DEP) (int, ALT)  // open starter and substitute places
  (int, SKILL)  // places in the rune bag
  (int, SIGN)
  (int, FIREND)  // the friend limit
  (int, FETCHPHY) (int, GIVEPHY) (again, PHY)
);

/// What a level opens: `TEXT2` on reaching it, `TEXT3` to those who are still below it.
SIXFOLD_TABLE(PlayerLvUp, "playerlvup", LVUPID,
  (int, LVUPID) (int, LV) (string, TEXT1) (string, TEXT2) (string, TEXT3)
);

/// The limits of each VIP level. Read them through VipTableUtil.
SIXFOLD_TABLE(VIP, "vip", VIPID,
  (int, VIPID) (int, PRICE) (int, PASS) (int, SWEEP) (int, DIAMOND) (int, GOLD)
  (int, BUYPOWER) (int, BUYGOLD) (int, DUNGEON1) (int, DUNGEON2)
  (int, TOWER) (int, RANDOM) (int, ARENA) (int, GROUP)
);

/// What the VIP page lists for each level, and the total top-up (`PRICE`) that reaches it.
SIXFOLD_TABLE(Vipprerogative, "vipprerogative", VIPID,
  (int, VIPID) (int, PRICE) (int, DIAMOND) (int, GOLD)
  (int, BUYPOWER) (int, BUYGOLD) (int, DUNGEON1) (int, DUNGEON2)
  (int, TOWER) (int, RANDOM) (int, ARENA) (int, GROUP)
);

// clang-format on
