#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "cscommon/protocol/Replies.h"

/// Takes the oldest player info from `FriendModule`, whose queue every screen shares, and hands it
/// out only when `isWanted` accepts its `PlayerID`: a player the screen asked for and has no row
/// for yet. Any other info is dropped. Empty too when nothing is queued.
///
/// One info is taken a call, so that a screen polling once a frame never builds more than a row.
std::optional<SCPlayerInfoWraper> popWantedPlayerInfo(
    const std::function<bool(int64_t playerId)>& isWanted);
