#pragma once

#include <string_view>

/// Until a character is created, the server calls the player this and a number.
inline constexpr std::string_view kUnnamedPrefix = "USER_";
