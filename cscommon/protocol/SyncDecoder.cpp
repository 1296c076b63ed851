/*
 * Turns a frame's body back into stored values, one item at a time. The loop in decode reads a
 * key, looks it up in a table built from forEachSyncKey and calls the function found there, which
 * picks the ItemReader overload for a plain value or an array. Loop and reader share one view of
 * the remaining bytes, and each read moves its start forward, so a read must consume exactly what
 * the encoder wrote for that key.
 */
#include <fmt/core.h>

#include <concepts>
#include <unordered_map>

#include "cscommon/protocol/CompactInt.h"
#include "cscommon/protocol/SyncStream.h"

namespace SyncStream {
namespace {

using Cause = Failure::Cause;

/// Reads what follows one key and stores it.
class ItemReader {
 public:
  // The size is taken here, right after the key, so a number that cannot be read is reported with
  // the bytes left at that point, even if an index was read in between.
  ItemReader(std::string_view& rest, int32_t wireKey, const OnStored& onStored)
      : m_rest(rest), m_wireKey(wireKey), m_leftAfterKey(rest.size()), m_onStored(onStored) {}

  template <class T>
  std::optional<Failure> store(SyncKey key, T& target) {
    if (auto failure = read(target)) return failure;
    m_onStored(key, kNoIndex);
    return std::nullopt;
  }

  template <class T, size_t N>
  std::optional<Failure> store(SyncKey key, std::array<T, N>& array) {
    int32_t index = 0;
    if (auto failure = read(index)) return failure;
    if (!hasIndex(array, index)) {
      // The value still has to be read, or its bytes would be taken for the next key. A failure in
      // it ends the body as usual, but a success is not reported to onStored.
      T dropped{};
      return read(dropped);
    }
    if (auto failure = read(array[index])) return failure;
    m_onStored(key, index);
    return std::nullopt;
  }

 private:
  /// Leaves the target as it was on a failure.
  template <class T>
  std::optional<Failure> read(T& target) {
    if constexpr (std::integral<T>) {
      const auto number = ut_unpack_int(m_rest);
      if (!number) return Failure{Cause::UnreadableValue, m_wireKey, m_leftAfterKey};
      target = static_cast<T>(*number);
    } else {
      const auto blob = ut_unpack_data(m_rest, kMaxBlobSize);
      if (!blob) return Failure{Cause::UnreadableValue, m_wireKey, m_rest.size()};
      if constexpr (std::same_as<T, std::string>) {
        target = *blob;
      } else if (!target.fromArray(blob->data(), blob->size())) {
        return Failure{Cause::MalformedRecord, m_wireKey, m_rest.size()};
      }
    }
    return std::nullopt;
  }

  std::string_view& m_rest;
  int32_t m_wireKey;
  size_t m_leftAfterKey;
  const OnStored& m_onStored;
};

// An array with key 5 is looked up as 0x8005, a plain value with key 5 as 5.
template <class T>
constexpr int32_t kKeyOffset = 0;
template <class T, size_t N>
constexpr int32_t kKeyOffset<std::array<T, N>> = kIndexedBit;

using Store = std::function<std::optional<Failure>(ItemReader&, SyncedValues&)>;

std::unordered_map<int32_t, Store> storesByWireKey() {
  std::unordered_map<int32_t, Store> stores;
  forEachSyncKey([&]<class T>(SyncKey key, T SyncedValues::*member) {
    // Key and member are captured by value because the stored function outlives this callback.
    stores[static_cast<int32_t>(key) + kKeyOffset<T>] =
        [=](ItemReader& item, SyncedValues& values) { return item.store(key, values.*member); };
  });
  return stores;
}

}  // namespace

std::string Failure::describe() const {
  switch (cause) {
    case Cause::UnreadableValue:
      return fmt::format("unpack sync data failed[{}:{}].", key, bytesLeft);
    case Cause::MalformedRecord:
      return fmt::format("pbformat sync data failed[{}:{}].", key, bytesLeft);
    case Cause::UnreadableKey: break;
  }
  return fmt::format("sync data failed[{}:{}].", key, bytesLeft);
}

std::optional<Failure> decode(std::string_view body, SyncedValues& values,
                              const OnStored& onStored) {
  // Built on the first call and only read afterwards.
  static const auto kStores = storesByWireKey();
  while (!body.empty()) {
    const auto number = ut_unpack_int(body);
    if (!number) return Failure{Cause::UnreadableKey, 0, body.size()};

    const auto wireKey = static_cast<int32_t>(*number);
    const auto store = kStores.find(wireKey);
    // Items carry no type, so an unknown key's value cannot be skipped: it is read as keys.
    if (store == kStores.end()) continue;

    ItemReader item(body, wireKey, onStored);
    if (auto failure = store->second(item, values)) return failure;
  }
  return std::nullopt;
}

}  // namespace SyncStream
