#pragma once

#include <array>

#include "cscommon/protocol/Records.h"
#include "cscommon/tables/ServantTables.h"

/// Where the inputs and the value of one of a servant's stats are kept.
struct ServantStat {
  using Field = int32_t PBPlayerServantCoreWraper::*;

  Field value;
  Field growth;
  Field growthTone;
  Field potential;
  int32_t PBEquipmentDataWraper::*equipment;
  int HeroElement::*base;
  int HeroElement::*classPerMille;
};

/// Life, AP, MP, PD, MD, Crit and Dodge: the order of the family bonus's codes, 1 to 7.
extern const std::array<ServantStat, 7> kServantStats;

/// A stat at `level` and grade `endTone`, for a servant obtained at grade `startTone`. The growth
/// `perLevel` adds once a level, weighed by the grade in which that level lies.
int calculateNextValue(int base, int level, int classPerMille, int perLevel, int flat, int endTone,
                       int startTone);

/// What the stat would be at that level and grade, with equipment but without potential and family
/// bonus.
int statAt(const PBPlayerServantCoreWraper& servant, const ServantStat& stat, int level, int tone);
