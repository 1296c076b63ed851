#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace table {

/// The keys of a table in ascending order, kept apart from the wide rows so that a search stays in
/// the cache. `Key` is int or std::string_view. Int keys that lie close together are found by their
/// place in a direct index, with no search; int keys that lie far apart by a hashed index of their
/// positions.
template <class Key>
class KeyIndex {
 public:
  using KeyView = std::conditional_t<std::is_same_v<Key, int>, int, std::string_view>;

  /// Takes the rows' keys as they came. Returns which row belongs at each position (of rows with
  /// one key, the last), or nothing when they already stand in order.
  std::optional<std::vector<size_t>> assign(std::vector<Key> keys);

  std::optional<size_t> find(KeyView key) const {
    const size_t found = position(key);
    return found == kMissing ? std::nullopt : std::optional(found);
  }

  /// The same, `kMissing` for none, with nothing to unwrap in a hot loop.
  static constexpr size_t kMissing = SIZE_MAX;
  size_t position(KeyView key) const {
    if constexpr (std::is_same_v<Key, int>) {
      if (!m_direct.empty()) {
        const auto offset = static_cast<size_t>(static_cast<unsigned>(key) - m_lowest);
        return offset < m_direct.size() && m_direct[offset] != kNone ? m_direct[offset] : kMissing;
      }
      if (!m_hashed.empty()) return hashedPosition(key);
    }
    return search(key);
  }

 private:
  static constexpr uint32_t kNone = UINT32_MAX;

  size_t search(KeyView key) const;
  void buildDirectIndex();
  void buildHashedIndex();

  /// The first slot to look in for an int key: Fibonacci hashing, which spreads keys that share
  /// their low bits.
  size_t slotOf(int key) const { return (static_cast<uint32_t>(key) * 0x9E3779B9u) >> m_hashShift; }
  size_t hashedPosition(int key) const {
    const size_t mask = m_hashed.size() - 1;
    for (size_t slot = slotOf(key);; slot = (slot + 1) & mask) {
      const uint32_t position = m_hashed[slot];
      if (position == kNone) return kMissing;
      if constexpr (std::is_same_v<Key, int>) {
        if (m_keys[position] == key) return position;
      }
    }
  }

  std::vector<Key> m_keys;
  /// For int keys: the position of key `m_lowest + i` at i, or `kNone`.
  std::vector<uint32_t> m_direct;
  unsigned m_lowest = 0;
  /// For int keys far apart: a power of two of slots, at most half of them holding a position,
  /// each key in the first free slot from its own on.
  std::vector<uint32_t> m_hashed;
  int m_hashShift = 0;
};

extern template class KeyIndex<int>;
extern template class KeyIndex<std::string_view>;

}  // namespace table
