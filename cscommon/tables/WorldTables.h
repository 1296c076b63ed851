#pragma once

#include "cscommon/tables/DeclareTable.h"

// The story, the tile maps with their events, the Dan ladder and the tasks.
// clang-format off

/// The story's chapters, numbered from 1 without gaps.
SIXFOLD_TABLE(Town, "town", ID,
  (int, ID) (string, TEXT) (string, PICTURECLOSED) (string, PICTUREOPEN)
);

/// The story's checkpoints. The first digit in a column's name is the difficulty.
SIXFOLD_TABLE(Checkpoint, "checkpoint", ID,
  (int, ID) (string, NAME) (string, TEXT) (int, CHAPTER) (int, POINT)
  (string, SCENCE) (string, LITTLESCENCE) (string, MATERIAL)
  // The ten enemies (place 0 is the tenth) and four runes of each difficulty.
  (int, FORMATION11) (int, FORMATION12) (int, FORMATION13) (int, FORMATION14) (int, FORMATION15)
  (int, FORMATION16) (int, FORMATION17) (int, FORMATION18) (int, FORMATION19) (int, FORMATION10)
  (int, SIGN11) (int, SIGN12) (int, SIGN13) (int, SIGN14)
  (int, FORMATION21) (int, FORMATION22) (int, FORMATION23) (int, FORMATION24) (int, FORMATION25)
  (int, FORMATION26) (int, FORMATION27) (int, FORMATION28) (int, FORMATION29) (int, FORMATION20)
  (int, SIGN21) (int, SIGN22) (int, SIGN23) (int, SIGN24)
  (int, FORMATION31) (int, FORMATION32) (int, FORMATION33) (int, FORMATION34) (int, FORMATION35)
  (int, FORMATION36) (int, FORMATION37) (int, FORMATION38) (int, FORMATION39) (int, FORMATION30)
  (int, SIGN31) (int, SIGN32) (int, SIGN33) (int, SIGN34)
  (int, PHY)
  // The drops, experience and coins of each difficulty.
  (int, ONE1) (int, ONE2) (int, ONE3) (int, ONE4)
  (int, REWARD11) (int, REWARDNUM11) (int, REWARDRATE11)
  (int, REWARD12) (int, REWARDNUM12) (int, REWARDRATE12)
  (int, REWARD13) (int, REWARDNUM13) (int, REWARDRATE13)
  (int, REWARD14) (int, REWARDNUM14) (int, REWARDRATE14)
  (int, EXP1) (int, MONEY1)
  (int, TWO1) (int, TWO2) (int, TWO3) (int, TWO4)
  (int, REWARD21) (int, REWARDNUM21) (int, REWARDRATE21)
  (int, REWARD22) (int, REWARDNUM22) (int, REWARDRATE22)
  (int, REWARD23) (int, REWARDNUM23) (int, REWARDRATE23)
  (int, REWARD24) (int, REWARDNUM24) (int, REWARDRATE24)
  (int, EXP2) (int, MONEY2)
  (int, THREE1) (int, THREE2) (int, THREE3) (int, THREE4)
  (int, REWARD31) (int, REWARDNUM31) (int, REWARDRATE31)
  (int, REWARD32) (int, REWARDNUM32) (int, REWARDRATE32)
  (int, REWARD33) (int, REWARDNUM33) (int, REWARDRATE33)
  (int, REWARD34) (int, REWARDNUM34) (int, REWARDRATE34)
  (int, EXP3) (int, MONEY3)
  (int, MONSTER)
  (int, BEFORE1) (int, BEFORE2) (int, BEFORE3) (int, BEFORE4) (int, BEFORE5)
  (int, BEFORE6) (int, BEFORE7) (int, BEFORE8) (int, BEFORE9) (int, BEFORE10)
  (int, AFTER1) (int, AFTER2) (int, AFTER3) (int, AFTER4) (int, AFTER5)
  (int, AFTER6) (int, AFTER7) (int, AFTER8) (int, AFTER9) (int, AFTER10)
);

/// The enemy teams on tile maps and behind random events.
SIXFOLD_TABLE(MonsterGroup, "monster", ID,
  (int, ID) (string, NAME) (int, CLASS)
  (int, MONSTER)  // the figure that stands on the map
  (int, FORMATION1) (int, FORMATION2) (int, FORMATION3) (int, FORMATION4) (int, FORMATION5)
  (int, FORMATION6) (int, FORMATION7) (int, FORMATION8) (int, FORMATION9) (int, FORMATION10)
  (int, SIGN1) (int, SIGN2) (int, SIGN3) (int, SIGN4)
  (int, PHY) (int, EXP) (int, MONEY)
  (int, REWARD1) (int, REWARDNUM1) (int, REWARDRATE1)
  (int, REWARD2) (int, REWARDNUM2) (int, REWARDRATE2)
  (int, REWARD3) (int, REWARDNUM3) (int, REWARDRATE3)
  (int, REWARD4) (int, REWARDNUM4) (int, REWARDRATE4)
);

/// The main and the daily tasks.
SIXFOLD_TABLE(Task, "task", ID,
  (int, ID) (int, EXID) (string, ICON) (int, OPENRANK1) (int, OPENRANK2)
  (int, TASKTPYE)  // the tab, 1 or 2
  (int, CONDITIONTYPE)  // the kind of goal
  (string, DESCRIBEOFTASK) (int, TASKPARA1) (int, TASKPARA2) (int, TASKPARA3)
  (string, TASKNAME) (string, TASKDESCRIPITION)
  (int, REWARD1) (int, NUM1) (int, REWARD2) (int, NUM2)
  (string, TARGET)  // "0" hides the go button
  (string, REMARKS)
);

/// The tile maps. CellMapTableUtil indexes their files.
SIXFOLD_TABLE(CellMap, "map", ID,
  (int, ID) (string, TEXT) (string, NAMEICON) (string, SCENE)
  (int, TYPE)  // 1 a level of a trial tower, 3 of a random tower
  (int, CHAPTER) (int, POINT)  // the tower and the level, from 1
  (int, CLASS)
  (string, NAME)  // the TMX file
  (int, COORDINATE1) (int, COORDINATE2)  // the avatar's first column and row
  (string, PICTURE) (int, FIND)
  (string, DATE)  // the opening days
  (string, DES) (string, SOUND)
);

/// The random events on tile maps.
SIXFOLD_TABLE(Mapevent, "mapevent", NUMID,
  (int, NUMID) (int, MAPID)
  (int, CHECKPOINTID) (int, OBJECTID)  // the map and the object on it
  (int, CONDITIONS1) (int, CONDITIONS2)
  (int, CHANCE)  // percent
  (string, TEXT1) (string, TEXT2)
  (int, EVENT) (int, ID)  // the kind, and its monster group, buff, talk or teleport
  (int, NUM)
);

/// The teleports on tile maps.
SIXFOLD_TABLE(Teleport, "portal", ID,
  (int, ID) (int, MAP)
  (int, TARGET) (int, COORDINATE1) (int, COORDINATE2)  // the map, column and row it leads to
  (string, PICTURE)
);

/// The steps of the talk events on tile maps.
SIXFOLD_TABLE(Event, "event", NUMID,
  (int, NUMID) (int, MAPID) (int, CHECKPOINTID)
  (int, EVENTID) (int, STEPS)  // the talk, and the step's number from 1
  (int, EVENT)  // 1 speech; 2, 4 and 5 a battle; 3 and 6 a figure leaves
  (int, ID1) (int, ID2)  // the figure (-1 the avatar) and what it turns into
  (int, END) (string, TEXT) (int, THROUGH)  // with END 1 the step completes the task THROUGH
);

/// The list of random towers.
SIXFOLD_TABLE(EventDisplay, "eventdisplay", TOWERDISPLAYID,
  (int, TOWERDISPLAYID) (int, MAPID) (string, LONGSCENCE) (string, LITTLESCENCE)
  (int, ENEMY1) (int, EFFECTID1)
  (int, ENEMY2) (int, EFFECTID2)
  (int, ENEMY3) (int, EFFECTID3)
);

/// The list of trial towers.
SIXFOLD_TABLE(TowerDisplay, "towerdisplay", TOWERDISPLAYID,
  (int, TOWERDISPLAYID) (int, MAPID) (string, LONGSCENCE) (string, LITTLESCENCE)
  (int, ENEMY1) (int, ENEMY2) (int, ENEMY3) (int, ENEMY4) (int, ENEMY5) (int, ENEMY6)
);

/// The rewards for clearing a map, by outcome (`TYPE`).
SIXFOLD_TABLE(EventReward, "eventreward", EVENTID,
  (int, EVENTID) (int, MAPID) (int, TYPE)
  (int, REWARD1) (int, COUNT1)
  (int, REWARD2) (int, COUNT2)
  (int, REWARD3) (int, COUNT3)
  (int, REWARD4) (int, COUNT4)
);

/// The awards of the slot machine, in the tiers (`QUALITY`) 1 to 4.
SIXFOLD_TABLE(RandomRewards, "randomrewards", SHOPID,
  (int, SHOPID) (int, MATERIALID1) (string, NAME1) (string, RESOURCES1) (int, NUM1)
  (int, QUALITY)
);

/// The exchanges of the secret shop.
SIXFOLD_TABLE(Mysteryshop, "mysteryshop", SHOPID,
  (int, SHOPID)
  (int, MATERIALID1) (string, NAME1) (string, RESOURCES1) (int, NUM1)  // the goods
  (int, MATERIALID2) (string, NAME2) (string, RESOURCES2) (int, NUM2)  // the price
);

/// The buff that a servant type gets in a random tower, named by the map of its sixth level.
SIXFOLD_TABLE(Chapterservant, "chapterservant", CHAPTERID,
  (int, CHAPTERID) (int, CHECKPOINTID) (int, HEROID) (int, EFFECTID)
);

/// The lines (`CONDITIONID`) on the task panel of each random tower (`LABLEID`).
SIXFOLD_TABLE(Conditions, "conditions", CDTNID,
  (int, CDTNID) (int, MAPID) (int, LABLEID) (int, CONDITIONID) (string, TEXT)
);

/// The figure that walks the tile maps for each family.
SIXFOLD_TABLE(Charwalk, "charwalk", name,
  (string, name) (string, walkfile) (string, path) (int, family_id)
);

/// The Dan levels.
SIXFOLD_TABLE(Dan, "dan", ID,
  (int, ID) (string, NAME) (string, PICTURE)
  (int, LEVEL) (int, PRESTIGE) (int, GOLD) (int, PASS)  // what rising from here takes
  // The challenge maps.
  (int, DEKARON1) (int, DEKARON2) (int, DEKARON3) (int, DEKARON4) (int, DEKARON5) (int, DEKARON6)
  (int, TIME)  // seconds between challenges
  (int, NUMBER)
  (int, PRICE1) (int, PRICE2) (int, PRICE3)  // extra challenges: first price, rise, cap
  (int, LIMIT)
  (int, MONEY) (int, JEWEL)  // the reward in coins and diamonds
  (int, HP) (int, ATK) (int, Reward1) (int, Reward2)
);

/// The Dan challenges: in key order, six for each level.
SIXFOLD_TABLE(Ramdonbattle, "ramdonbattlec", RANDOMBATTLEID,
  (int, RANDOMBATTLEID) (int, MAP) (int, PLAYERGRADE)
  (string, NAME) (string, DES) (string, BG) (string, BATTLEBG)
  (int, MONSTER1) (int, MONSTER2) (int, MONSTER3) (int, MONSTER4) (int, MONSTER5)
  (int, REWORD1) (int, REWORD2) (int, REWORD3) (int, REWORD4) (int, REWORD5)
  (string, BGLITTLE)
);

// clang-format on
