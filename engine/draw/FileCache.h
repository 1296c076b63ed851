#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/Content.h"

namespace engine {

/// What was loaded from files, by name. A purge forgets the entries that nothing else holds. Meant
/// to be a static.
template <class T>
class FileCache {
 public:
  FileCache() {
    Content::onPurge([this] {
      std::erase_if(m_entries, [](const auto& entry) { return entry.second.use_count() <= 1; });
    });
  }
  FileCache(const FileCache&) = delete;

  /// Calls `load()` when there is no entry of that name.
  std::shared_ptr<T> get(std::string_view name, auto load) {
    auto entry = m_entries.find(name);
    if (entry == m_entries.end()) entry = m_entries.emplace(name, load()).first;
    return entry->second;
  }

 private:
  std::map<std::string, std::shared_ptr<T>, std::less<>> m_entries;
};

}  // namespace engine
