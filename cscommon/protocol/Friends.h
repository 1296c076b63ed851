#pragma once

/// The `Action` of `CSFriendAction`.
enum class FriendAction {
  GiveStamina = 1,
  FetchStamina = 2,
  Request = 4,
  Remove = 8,
  Accept = 16,
  Ignore = 32,
};

/// The bits in the `Action` of `PBFriendData`: what has passed between two friends today.
namespace FriendStamina {
enum : int {
  Given = 1,
  Fetched = 2,
  Received = 4,
};
}  // namespace FriendStamina
