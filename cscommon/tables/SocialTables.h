#pragma once

#include "cscommon/tables/DeclareTable.h"

// The corps, the arena and the competitive ladder.
// clang-format off

/// The corps sciences, keyed by 10 * science + level.
SIXFOLD_TABLE(Corps, "legion", LEGIONID,
  (int, LEGIONID) (int, LV) (int, EXP)
  (int, SKILL)  // the job that it strengthens
  (string, DES) (int, EFFECT)
  (int, MONEY1) (int, VALUE1) (int, MONEY2) (int, VALUE2)
  (int, SKILLID)
);

/// The experience and member limit of each corps level.
SIXFOLD_TABLE(Jt, "jt", LEVEL,
  (int, LEVEL) (int, EXP) (int, MEMBER)
);

/// The corps shop's weight and price for each rarity: in key order, ten levels for each slot.
SIXFOLD_TABLE(CorpsShop, "jtshop", JTID,
  (int, JTID) (int, NUMBER) (int, LEVEL)
  (int, D) (int, DPRICE)
  (int, C) (int, CPRICE)
  (int, B) (int, BPRICE)
  (int, A) (int, APRICE)
  (int, S) (int, SPRICE)
);

/// The arena's platforms and the item that each exchanges for arena points.
SIXFOLD_TABLE(Arena, "arena", ID,
  (int, ID) (string, NAME) (int, FIGHT1) (int, FIGHT2)
  (int, ARENA) (int, RING)  // the item and its price
  (int, SCORE1) (int, PRESTIGE1)
  (int, SCORE2) (int, PRESTIGE2)
  (int, SCORE3) (int, PRESTIGE3)
  (int, SCORE4) (int, PRESTIGE4)
  (int, PRESTIGE) (int, TIME) (int, MONEY1) (int, MONEY2) (int, SCORE5)
);

/// The buff of each arena boost (`TYPE` 1 life, 2 attack) at each level (`NUM`).
SIXFOLD_TABLE(Encouraging, "encouraging", ENCID,
  (int, ENCID) (string, NAME) (int, TYPE) (int, NUM) (int, SKILLID)
);

/// The points that the ladder pays at each rank.
SIXFOLD_TABLE(Clagrank, "clgrank", rank,
  (int, rank) (int, score)
);

/// What ladder points buy.
SIXFOLD_TABLE(Clareward, "clgreward", change_id,
  (int, change_id) (int, item_id) (int, num) (int, score) (string, des)
);

/// A score shop. Only loaded.
SIXFOLD_TABLE(ScoreShop, "jfshop", ID,
  (int, ID) (int, MONEY) (string, TEXT) (int, REWARD1) (int, REWARD2) (int, REWARD3)
);

// clang-format on
