#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace table {

/// The keys of a table in ascending order, kept apart from the wide rows so that a search stays in
/// the cache. `Key` is int or std::string.
template <class Key>
class KeyIndex {
 public:
  using KeyView = std::conditional_t<std::is_same_v<Key, int>, int, std::string_view>;

  /// Takes the rows' keys as they came. Returns which row belongs at each position (of rows with
  /// one key, the last), or nothing when they already stand in order.
  std::optional<std::vector<size_t>> assign(std::vector<Key> keys);

  std::optional<size_t> find(KeyView key) const;

 private:
  std::vector<Key> m_keys;
};

extern template class KeyIndex<int>;
extern template class KeyIndex<std::string>;

}  // namespace table
