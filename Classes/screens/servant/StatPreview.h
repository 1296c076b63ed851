#pragma once

#include <string>

#include "cscommon/protocol/SyncedValues.h"
#include "cscommon/servant/ServantStats.h"

/// What a servant's stats will be a level or a grade higher. The server computes the real values.
class StatPreview {
 public:
  using Servant = PBPlayerServantCoreWraper;

  /// For the servant at that place of the pack: only the family's own has the family bonus.
  StatPreview(const SyncedValues& player, int packIndex);

  /// These four give the servant with its stats and its fight power replaced.
  Servant atLevel(Servant servant, int level) const;
  /// As the server grows a servant that is fed: each level adds its growth, also past the level
  /// at which the level-up screen stops counting them.
  Servant grownTo(Servant servant, int level) const;
  Servant atNextLevel(const Servant& servant) const;
  /// Leaves the potential out.
  Servant atNextGrade(Servant servant) const;

  static int nextGrade(int tone);
  /// "+(30+4)": the growth value, and what class and grade add to it.
  static std::string increaseText(const ServantStat& stat, const Servant& now, const Servant& next);
  /// "15.5%": by how much class and grade raise each level's growth.
  static std::string growthRateText(const ServantStat& stat, int heroId, int tone);

 private:
  Servant finished(Servant servant) const;

  bool m_hasFamilyBonus;
  int m_family;
  int m_danLevel;
};
