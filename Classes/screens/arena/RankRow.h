#pragma once

#include <cstdint>

#include "Classes/ui/kit/Layout.h"
#include "cscommon/protocol/Replies.h"

/// What a ranked row shows beside the player: 1 the fight power with the attack icon, 2 the
/// diamonds with the diamond icon.
enum class RankType { FightPower = 1, Diamonds = 2 };

namespace RankRow {

/// A player id as rows and lists carry it: the low 32 bits.
uint32_t idOf(const SCRankInfoWraper& entry);
/// Whether the entry is the player's own, by the 32-bit id taken back to 64 bits with its sign.
bool isOwn(const SCRankInfoWraper& entry, int64_t playerId);

/// Fills the widgets under "dyimg_bg" of a leaderboard's or the ladder's row.
void show(const Layout& row, RankType type, const SCRankInfoWraper& entry);

}  // namespace RankRow
