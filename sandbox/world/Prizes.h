#pragma once

#include <functional>

#include "cscommon/protocol/Records.h"
#include "cscommon/tables/WorldTables.h"

namespace sandbox {

/// What beating `group` gives: its experience and coins, and its drops in the table's order, each
/// where `drops` says so of its chance per mille.
PBBattlePrizeWraper prizeOf(
    const MonsterGroupElement& group,
    const std::function<bool(int chance)>& drops = [](int) { return true; });

}  // namespace sandbox
