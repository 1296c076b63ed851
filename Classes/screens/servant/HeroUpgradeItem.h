#pragma once

#include "Classes/screens/servant/HeroUpLvItem.h"

/// The advance screen's head cell is the level-up's.
using HeroUpgradeItem = HeroUpLvItem;
