#pragma once

struct SyncedValues;

/// What in the player's state calls for a mark on the menu.
namespace MenuMarkers {

bool hasTaskReward(const SyncedValues& player);
bool hasFriendRequest(const SyncedValues& player);
bool hasMail(const SyncedValues& player);
bool hasUnreadMail(const SyncedValues& player);

}  // namespace MenuMarkers
