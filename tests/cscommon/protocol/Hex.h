#pragma once

#include <string>
#include <string_view>

/// The bytes that a text like "0A 03 FF" spells, `times` over.
inline std::string hex(std::string_view text, int times = 1) {
  std::string bytes;
  for (size_t i = 0; i < text.size(); i += 3) {
    bytes += static_cast<char>(std::stoi(std::string(text.substr(i, 2)), nullptr, 16));
  }
  std::string repeated;
  while (times-- > 0) repeated += bytes;
  return repeated;
}
