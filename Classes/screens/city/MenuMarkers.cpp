/*
 * Answers each question with one scan of a synced list that stops at the first match, so an empty
 * list gives false. The friend and mail lists can hold unused slots, which the tests pass over.
 */
#include "Classes/screens/city/MenuMarkers.h"

#include <algorithm>

#include "cscommon/protocol/SyncedValues.h"

namespace MenuMarkers {
namespace {

constexpr int kTaskAwaitsClaim = 2;
constexpr int kMailReadBit = 1;
constexpr int64_t kFreeSlot = -1;

bool isMail(const PBMailItemWraper& slot) { return slot.MailId != kFreeSlot; }

}  // namespace

bool hasTaskReward(const SyncedValues& player) {
  return std::ranges::any_of(player.TaskDoingList,
                             [](const auto& task) { return task.Status == kTaskAwaitsClaim; });
}

bool hasFriendRequest(const SyncedValues& player) {
  return std::ranges::any_of(player.FriendRequest,
                             [](int64_t id) { return id != 0 && id != kFreeSlot; });
}

bool hasMail(const SyncedValues& player) { return std::ranges::any_of(player.Mail, isMail); }

bool hasUnreadMail(const SyncedValues& player) {
  // Only the lowest bit counts: State 2 is unread, State 3 is read.
  return std::ranges::any_of(
      player.Mail, [](const auto& slot) { return isMail(slot) && !(slot.State & kMailReadBit); });
}

}  // namespace MenuMarkers
