#pragma once

#include <string>
#include <string_view>

#include "cscommon/base/TextFormat.h"
#include "cscommon/lookups/Lookup.h"

/// Every text that the player sees, by its key.
class UITextTableUtil : public Lookup<UITextTableUtil> {
 public:
  /// The text as it is stored; empty for an unknown key.
  static std::string getText(std::string_view key);

  /// The text with numbers and strings put into it, as `formatText` does.
  template <class... Arguments>
  static std::string getText(std::string_view key, const Arguments&... arguments) {
    return formatText(getText(key), arguments...);
  }

  /// If set, hears of each unknown key that is asked for.
  static inline void (*onUnknownKey)(std::string_view key) = nullptr;
};
