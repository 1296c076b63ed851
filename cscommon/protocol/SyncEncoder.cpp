/*
 * Writes values as the items that decode reads, and joins items into bodies. The three public
 * encoders share one walk over forEachSyncKey and differ in the filter on keys and in whether
 * there is an older state to compare with. Items therefore come out in the order of that walk,
 * except where encodeChanges swaps two of them, and packing keeps the order.
 */
#include <algorithm>
#include <concepts>

#include "cscommon/protocol/CompactInt.h"
#include "cscommon/protocol/Frame.h"
#include "cscommon/protocol/SyncStream.h"

namespace SyncStream {
namespace {

constexpr size_t kMaxBodySize = frame::kMaxReplySize - frame::kReplyHeaderSize;

template <class T>
Item makeItem(SyncKey key, int index, const T& value) {
  // The item keeps the plain key, while the bytes carry the wire key. Element 3 of an array with
  // key 10 is written as 0x800A, then 3, then the value; the added bit tells the decoder to expect
  // an index.
  Item item{key, index};
  if (index == kNoIndex) {
    ut_pack_int(static_cast<int32_t>(key), item.bytes);
  } else {
    ut_pack_int(static_cast<int32_t>(key) + kIndexedBit, item.bytes);
    ut_pack_int(index, item.bytes);
  }

  if constexpr (std::integral<T>) {
    ut_pack_int(value, item.bytes);
  } else if constexpr (std::same_as<T, std::string>) {
    ut_pack_data(value, item.bytes);
  } else {
    // Most slots of a pack are empty, and an empty message reads as a default record.
    ut_pack_data(value == T{} ? "" : value.toString(), item.bytes);
  }
  return item;
}

/// Appends the items of one key, but none that equals its counterpart in `known`, if that is given.
template <class T>
void append(std::vector<Item>& items, SyncKey key, const T& value, const T* known) {
  if (!known || value != *known) items.push_back(makeItem(key, kNoIndex, value));
}

template <class T, size_t N>
void append(std::vector<Item>& items, SyncKey key, const std::array<T, N>& array,
            const std::array<T, N>* known) {
  for (int i = 0; i < std::ssize(array); ++i) {
    if (!known || array[i] != (*known)[i]) items.push_back(makeItem(key, i, array[i]));
  }
}

std::vector<Item> encode(const SyncedValues& values, const SyncedValues* known,
                         const std::function<bool(SyncKey)>& isWanted) {
  std::vector<Item> items;
  forEachSyncKey([&](SyncKey key, auto member) {
    if (isWanted(key)) append(items, key, values.*member, known ? &(known->*member) : nullptr);
  });
  return items;
}

bool isPlayerState(SyncKey key) { return key != SyncKey::RequestSeqNum; }

}  // namespace

std::vector<Item> encodeAll(const SyncedValues& values) {
  return encode(values, nullptr, isPlayerState);
}

std::vector<Item> encodeChanges(const SyncedValues& before, const SyncedValues& after) {
  std::vector<Item> items = encode(after, &before, isPlayerState);
  const auto level = std::ranges::find(items, SyncKey::BaseLevel, &Item::key);
  // The search starts at the level, so stamina that already comes first is not found and nothing
  // moves. Without a level both searches end at the end. A swap leaves the items in between alone:
  // level, X, stamina becomes stamina, X, level.
  const auto stamina = std::ranges::find(level, items.end(), SyncKey::BasePhysical, &Item::key);
  if (stamina != items.end()) std::iter_swap(level, stamina);
  return items;
}

std::vector<Item> encodeKey(const SyncedValues& values, SyncKey key) {
  return encode(values, nullptr, [key](SyncKey each) { return each == key; });
}

std::vector<std::string> packIntoBodies(std::span<const Item> items) {
  std::vector<std::string> bodies;
  for (const Item& item : items) {
    // An item is never split across bodies, so each body can be decoded by itself. One that fits
    // exactly still joins the last body, and no items give no bodies.
    if (bodies.empty() || bodies.back().size() + item.bytes.size() > kMaxBodySize) {
      bodies.emplace_back();
    }
    bodies.back() += item.bytes;
  }
  return bodies;
}

}  // namespace SyncStream
