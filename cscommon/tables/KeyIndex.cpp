/*
 * Brings a table's keys into strictly ascending order and builds the quickest lookup that suits
 * them. Int keys get a direct index or, when too widely spread, a hashed one; string keys keep to
 * binary search. Each index stores positions in the sorted keys, so it is rebuilt whenever they
 * change.
 */
#include "cscommon/tables/KeyIndex.h"

#include <algorithm>
#include <functional>
#include <map>

namespace table {

template <class Key>
std::optional<std::vector<size_t>> KeyIndex<Key>::assign(std::vector<Key> keys) {
  // Equal neighbours count as out of order too, so duplicates take the path below.
  if (std::ranges::adjacent_find(keys, std::greater_equal()) == keys.end()) {
    m_keys = std::move(keys);
    buildDirectIndex();
    return std::nullopt;
  }

  // Keys 5, 3, 5 become 3, 5 with order 1, 2: the later row 2 replaces row 0.
  std::map<Key, size_t> lastRowOfKey;
  for (size_t row = 0; row < keys.size(); ++row) lastRowOfKey[std::move(keys[row])] = row;

  m_keys.clear();
  std::vector<size_t> order;
  for (const auto& [key, row] : lastRowOfKey) {
    m_keys.push_back(key);
    order.push_back(row);
  }
  buildDirectIndex();
  return order;
}

template <class Key>
void KeyIndex<Key>::buildDirectIndex() {
  m_direct.clear();
  m_hashed.clear();
  if constexpr (std::is_same_v<Key, int>) {
    // Worth it while the gaps take a few kilobytes, or a few times the room of the rows' keys.
    constexpr size_t kPlacesPerKey = 16;
    constexpr size_t kPlacesAnyway = 1024;
    if (m_keys.empty()) return;
    // Widened first, as the difference of two ints can overflow an int.
    const auto span = static_cast<uint64_t>(static_cast<int64_t>(m_keys.back()) - m_keys.front());
    // 100 keys get a direct index while their span is below 16 * 100 + 1024 = 2624.
    if (span >= kPlacesPerKey * m_keys.size() + kPlacesAnyway) return buildHashedIndex();
    m_lowest = static_cast<unsigned>(m_keys.front());
    m_direct.assign(span + 1, kNone);
    for (size_t position = 0; position < m_keys.size(); ++position) {
      m_direct[static_cast<unsigned>(m_keys[position]) - m_lowest] =
          static_cast<uint32_t>(position);
    }
  }
}

template <class Key>
void KeyIndex<Key>::buildHashedIndex() {
  if constexpr (std::is_same_v<Key, int>) {
    // Three keys give 3 bits, so 8 slots and a shift of 29. The free slots end the probing for an
    // absent key.
    int bits = 1;
    while ((size_t{1} << bits) < 2 * m_keys.size()) ++bits;
    m_hashShift = 32 - bits;
    m_hashed.assign(size_t{1} << bits, kNone);
    const size_t mask = m_hashed.size() - 1;
    for (size_t position = 0; position < m_keys.size(); ++position) {
      size_t slot = slotOf(m_keys[position]);
      while (m_hashed[slot] != kNone) slot = (slot + 1) & mask;
      m_hashed[slot] = static_cast<uint32_t>(position);
    }
  }
}

template <class Key>
size_t KeyIndex<Key>::search(KeyView key) const {
  const auto found = std::lower_bound(m_keys.begin(), m_keys.end(), key);
  if (found == m_keys.end() || *found != key) return kMissing;
  return static_cast<size_t>(found - m_keys.begin());
}

template class KeyIndex<int>;
template class KeyIndex<std::string_view>;

}  // namespace table
