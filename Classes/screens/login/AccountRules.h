#pragma once

#include <optional>
#include <string>
#include <string_view>

// What the player may type. A refusal is the key of the UI text that explains it.

std::optional<std::string_view> refusalToLogIn(std::string_view name, std::string_view password);

/// The first reason, in the order the player is told.
std::optional<std::string_view> refusalToRegister(std::string_view name, std::string_view password,
                                                  std::string_view confirmation);

/// `filtered` is the nickname with its banned words masked.
std::optional<std::string_view> refusalOfNickname(std::string_view nickname,
                                                  std::string_view filtered);

/// The first six UTF-8 characters of what was typed.
std::string cutToNickname(std::string_view typed);
