#pragma once

#include <algorithm>
#include <array>
#include <span>

/// One block of login data. A buffer of any other length is left alone.
class GameData {
 public:
  static constexpr size_t kLoginDataSize = 40;

  static GameData* instance() {
    static GameData data;
    return &data;
  }

  void getLoginData(std::span<char> into) const {
    if (into.size() == kLoginDataSize) std::ranges::copy(m_loginData, into.begin());
  }
  void setLoginData(std::span<const char> from) {
    if (from.size() == kLoginDataSize) std::ranges::copy(from, m_loginData.begin());
  }

 private:
  std::array<char, kLoginDataSize> m_loginData{};
};
