#pragma once

#include "cscommon/tables/DeclareTable.h"

// Servants and monsters, and every way of obtaining and developing a servant.
// clang-format off

/// The servant types.
SIXFOLD_TABLE(Hero, "hero", ID,
  (int, ID) (int, MODEL) (string, NAME) (int, IF)
  (int, ClassHP) (int, ClassAP) (int, ClassMP)  // per mille on top of the growth
  (string, TITLE) (string, TEXT)
  (int, ATTACK) (int, SKILL)  // the skills in slots 0 and 1
  (int, CAPTAIN1) (int, CAPTAIN2) (int, SLOT)
  (int, INSLOT1) (int, INSLOT2)  // the range of a new servant's last open skill slot
  (int, ClassPD) (int, ClassMD) (int, ClassCrit) (int, ClassDodge)
  (string, EVA1) (string, EVA2) (string, EVA3) (string, EVA4) (string, EVA5)
  (int, HP1) (int, HP2)  // the base life is HP2
  (int, ATK1) (int, ATK2) (int, DEF1) (int, DEF2)
  (int, LVHP1) (int, LVHP2)  // the upper and the lower bound of the life growth
  (int, LVATK1) (int, LVATK2) (int, LVDEF1) (int, LVDEF2)
  (int, FREE) (int, RED) (int, BLUE) (int, YELLOW)
  (int, EXP) (int, MONEY)  // what feeding it to another servant gives and costs
  (int, SEX) (int, HandSkill) (int, AutoSkill) (int, PassiveSkill)
  // The base stats are the first of each pair.
  (int, AP1) (int, AP2) (int, MP1) (int, MP2) (int, PD1) (int, PD2)
  (int, MD1) (int, MD2) (int, Crit1) (int, Crit2) (int, Dodge1) (int, Dodge2)
  // The upper and the lower bound of each growth.
  (int, LVAP1) (int, LVAP2) (int, LVMP1) (int, LVMP2) (int, LVPD1) (int, LVPD2)
  (int, LVMD1) (int, LVMD2) (int, LVCrit1) (int, LVCrit2) (int, LVDodge1) (int, LVDodge2)
);

/// The look, rarity and job of a servant or monster.
SIXFOLD_TABLE(Model, "servantmodel", ID,
  (int, ID) (string, NAME)
  (string, HEAD, "headshow/")
  (string, MODEL)  // the armature's name
  (string, SOUND, "sound/")
  (int, DIRECTION)  // 1 mirrors the figure
  (int, STARTATTACKTIME1) (int, STARTATTACKTIME2)  // milliseconds until the hit lands
  (int, TONE)  // the rarity, 0..4 for D, C, B, A, S
  (int, JOB) (int, HEIGHT)
  (string, OFSIZE)  // the scale, a decimal number
  (int, gender)
);

/// Enemies that are no servant type, with fixed stats.
SIXFOLD_TABLE(Monster, "singlemonster", ID,
  (int, ID) (string, NAME) (int, MODEL)
  (int, ATTACK) (int, AUTOSKILL) (int, HANDSKILL) (int, PASSIVESKILL)
  (int, ATK) (int, HP)
  (int, GEM1)  // the stone colour
  (int, AP) (int, MP) (int, PD) (int, MD2) (int, Crit) (int, Dodge)
  (int, Elite)  // not 0 in a valid row: a tenth stronger
);

/// The advancement stages, by a servant's `Tone`. Forge grades use `ClassColor` too.
SIXFOLD_TABLE(HeroLevel, "herolevel", Number,
  (int, Number)
  (int, Class)  // the colour, 0..4
  (string, APTITUDE)
  (int, ClassNumber)  // the step within the colour, or -1
  (int, ExpBase) (int, ExpUp)  // the total at level L is ExpUp * (L - 1)^2 + ExpBase
  (int, Level)  // the level cap
  (int, Item1ID) (int, Item2ID) (int, Item3ID) (int, Item4ID)
  (int, Item1Count) (int, Item2Count) (int, Item3Count) (int, Item4Count)
  (int, ClassColor)  // the stat factor, per mille
);

/// The experience from each servant level to the next, by rarity.
SIXFOLD_TABLE(HeroExp, "heroexp", LEVEL,
  (int, LEVEL) (int, D) (int, C) (int, B) (int, A) (int, S)
);

/// The coins that a servant of each stage sells for.
SIXFOLD_TABLE(HeroPrice, "heroprice", tone_id,
  (int, tone_id, 0) (int, price, 0)
);

/// The items that each level costs a servant of each job.
SIXFOLD_TABLE(HeroTrain, "herotrain", NUMBER,
  (int, NUMBER) (int, JOB) (int, LEVEL) (int, ITEMID) (int, COUNT)
);

/// The icon of each job.
SIXFOLD_TABLE(Job, "job", JOB,
  (int, JOB) (string, ICON)
);

/// The fee of the first to tenth grow wash: coins for `type` 1, otherwise diamonds.
SIXFOLD_TABLE(ResetGrow, "resetgrow", time_id,
  (int, time_id, 0) (int, type, 0) (int, fee, 0)
);

/// The seats of skill training.
SIXFOLD_TABLE(Train, "train", SEAT,
  (int, SEAT)
  (int, RANK) (int, PRICE)  // the player level and the diamonds that open it
  (int, TIME)
  (int, GRASP)  // the chance of a new skill, per mille
  (int, RELIEVE) (int, EXP)
  (int, MONEY1) (int, MONEY2) (int, MONEY3) (int, MONEY4) (int, MONEY5)
);

/// The relic items and coins that call a servant type.
SIXFOLD_TABLE(Holyrelic, "holyrelic", HEROID,
  (int, HEROID) (string, NAME) (int, HOLYRELICID) (int, NUM) (int, GOLD)
);

/// The kinds of summoning: 1 with coins, 2 with diamonds, 3 with friendship points.
SIXFOLD_TABLE(Egg, "egg", ID,
  (int, ID) (string, NAME) (int, COIN)
  (int, MONEY1) (int, MONEY2)  // the price of one and of ten
  (int, NUMBER0) (int, WEIGHT0)
  (int, NUMBER1) (int, WEIGHT1)
  (int, NUMBER2) (int, WEIGHT2)
  (int, NUMBER3) (int, WEIGHT3)
  (int, NUMBER4) (int, WEIGHT4)
  (int, REFRESH1) (int, REFRESH2) (int, EXTRACT1) (int, EXTRACT2)
  (int, TIME1) (int, TIME2)
);

/// The command spells.
SIXFOLD_TABLE(Spell, "spell", SPELLID,
  (int, SPELLID) (string, NAME) (string, TEXT) (string, RESOURCES)
  (int, ADDATTRIBUTE)  // 1 life, 2 AP, 3 PD, 4 MP, 5 MD, 6 dodge, 7 crit
  (int, VALUE)
);

/// The families that a new player chooses from.
SIXFOLD_TABLE(family, "family", family_id,
  (int, family_id) (string, name_img) (string, char_icon)
  (string, char_icon_city1) (string, char_icon_city2) (string, char_show)
  (int, isopen) (string, des) (int, hero_id)
  (int, attr)  // the stat of the Dan bonus: 1 life, 2 AP, 3 MP, 4 PD, 5 MD, 6 crit, 7 dodge
  // The bonus at each Dan level, per mille.
  (int, dan_lv1) (int, dan_lv2) (int, dan_lv3) (int, dan_lv4) (int, dan_lv5)
  (int, dan_lv6) (int, dan_lv7) (int, dan_lv8) (int, dan_lv9) (int, dan_lv10)
);

// clang-format on
