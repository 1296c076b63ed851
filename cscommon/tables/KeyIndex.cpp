#include "cscommon/tables/KeyIndex.h"

#include <algorithm>
#include <functional>
#include <map>

namespace table {

template <class Key>
std::optional<std::vector<size_t>> KeyIndex<Key>::assign(std::vector<Key> keys) {
  if (std::ranges::adjacent_find(keys, std::greater_equal()) == keys.end()) {
    m_keys = std::move(keys);
    return std::nullopt;
  }

  std::map<Key, size_t> lastRowOfKey;
  for (size_t row = 0; row < keys.size(); ++row) lastRowOfKey[std::move(keys[row])] = row;

  m_keys.clear();
  std::vector<size_t> order;
  for (const auto& [key, row] : lastRowOfKey) {
    m_keys.push_back(key);
    order.push_back(row);
  }
  return order;
}

template <class Key>
std::optional<size_t> KeyIndex<Key>::find(KeyView key) const {
  const auto found = std::lower_bound(m_keys.begin(), m_keys.end(), key);
  if (found == m_keys.end() || *found != key) return std::nullopt;
  return static_cast<size_t>(found - m_keys.begin());
}

template class KeyIndex<int>;
template class KeyIndex<std::string>;

}  // namespace table
