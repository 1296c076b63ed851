#pragma once

#include <string_view>
#include <vector>

#include "sandbox/world/Player.h"

// The people that the sample world begins with.

namespace sandbox {

/// What an account holds at its first login. "veteran" and "hoarder" are far into the game; any
/// other account is a newcomer, who has yet to choose a name.
Player makePlayer(std::string_view account, int64_t id);

/// The made-up players who fill the friend lists, corps and rankings, weakest first.
std::vector<Player> makeNeighbours();

/// The family's own servant takes the first place of the pack, and is the player's portrait.
void joinFamily(Player& player, int family);

/// The house's own servant becomes the player's portrait on every list and card.
void wearHousePortrait(Player& player);

}  // namespace sandbox
