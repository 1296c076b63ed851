#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "Classes/ui/servant/Roster.h"

/// The text key of the first reason why the servant cannot advance by using up the other one, in
/// the order the player is told. `twinIndex` is `Roster::kNobody` while none is chosen.
std::optional<std::string_view> refusalToAdvance(const SyncedValues& player, int packIndex,
                                                 int twinIndex);

/// The entries that the servant could use up: its twins outside the line-up.
std::vector<servantInfo> twinsOf(const LogicServant& servant, std::span<const servantInfo> entries);
