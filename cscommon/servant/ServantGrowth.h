#pragma once

#include <array>
#include <span>

#include "cscommon/protocol/Records.h"

// How a servant gains levels from books, and what it takes to gain a grade.

/// The item ids of the small, the middle and the large experience book.
inline constexpr std::array<int, 3> kExperienceBooks = {1007001, 1007002, 1007003};

bool holdsExperienceBook(std::span<const PBItemDataWraper> bag);

inline constexpr int kTopGrade = 10;

/// The experience that fills the level bar at that grade and level.
int calculateTotalExp(int tone, int level);

/// The lower of the grade's level limit and the player's level.
int levelCap(int tone, int playerLevel);

/// Raises level and experience, but no stat. At the cap the bar is full and the rest is lost.
void addExperience(PBPlayerServantCoreWraper& servant, int64_t amount, int cap);

struct AdvanceMaterial {
  int itemId = -1;
  int count = 0;
};

/// The items that an advance from that grade uses up.
std::array<AdvanceMaterial, 4> advanceMaterials(int tone);

/// Whether one servant can be used up to advance the other.
bool areTwins(const PBPlayerServantCoreWraper& a, const PBPlayerServantCoreWraper& b);
