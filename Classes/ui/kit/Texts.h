#pragma once

#include <string>
#include <string_view>

#include "cscommon/lookups/UITextTableUtil.h"

/// The UI text of a key, with numbers and strings put into it.
template <class... Arguments>
std::string uiText(std::string_view key, const Arguments&... arguments) {
  return UITextTableUtil::getText(key, arguments...);
}

/// Table cells write a line break as a backslash and an n.
std::string withLineBreaks(std::string_view text);

/// "3/10"
std::string outOf(int64_t count, int64_t limit);

/// For a bar: 100 × part / whole, and 0 when there is no whole.
float percentOf(double part, double whole);
