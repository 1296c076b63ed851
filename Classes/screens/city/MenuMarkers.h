#pragma once

struct SyncedValues;

/// What in the player's state calls for a mark on the menu or on a building.
namespace MenuMarkers {

bool hasTaskReward(const SyncedValues& player);
bool hasFriendRequest(const SyncedValues& player);
bool hasMail(const SyncedValues& player);
bool hasUnreadMail(const SyncedValues& player);
bool hasExperienceBook(const SyncedValues& player);

}  // namespace MenuMarkers
