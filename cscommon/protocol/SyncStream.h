#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "cscommon/protocol/SyncedValues.h"

/// How the game server keeps the client's `SyncedValues` up to date. A frame's body is a run of
/// items: a key, for an array an index, and a value, all in the encoding of CompactInt.h.
namespace SyncStream {

/// The kind of the frames that carry the stream.
constexpr uint16_t kKind = 1;
/// Added on the wire to the key of an array.
constexpr int32_t kIndexedBit = 0x8000;
/// The index of a value that is no array's element.
constexpr int kNoIndex = -1;
/// The longest text or record that a client accepts.
constexpr size_t kMaxBlobSize = 16384;

/// Why a body could not be read to its end.
struct Failure {
  enum class Cause { UnreadableKey, UnreadableValue, MalformedRecord };

  Cause cause;
  /// The key as it was received, or 0.
  int32_t key;
  size_t bytesLeft;

  /// The line for the log.
  std::string describe() const;
};

using OnStored = std::function<void(SyncKey key, int index)>;

/// Stores the body's items in order, calling `onStored` after each. An index outside its array is
/// skipped. A failure ends the body; what came before it stays stored.
std::optional<Failure> decode(
    std::string_view body, SyncedValues& values, const OnStored& onStored = [](SyncKey, int) {});

/// One value, or one element of an array, as a server sends it.
struct Item {
  SyncKey key;
  int index;
  std::string bytes;
};

/// The first sync, ending with `SyncDataFlushOver`. It leaves out `RequestSeqNum`, which answers a
/// request and so is sent on its own, last.
std::vector<Item> encodeAll(const SyncedValues& values);

/// The items that turn `before` into `after`, `RequestSeqNum` again excepted. The stamina comes
/// before the level, whose arrival shows it.
std::vector<Item> encodeChanges(const SyncedValues& before, const SyncedValues& after);

/// The one item of a plain key, or an item for every element of an array.
std::vector<Item> encodeKey(const SyncedValues& values, SyncKey key);

/// Joins the items, in order, into as few bodies as fit a frame each.
std::vector<std::string> packIntoBodies(std::span<const Item> items);

}  // namespace SyncStream
