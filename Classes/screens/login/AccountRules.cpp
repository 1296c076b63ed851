/*
 * Checks what was typed into the account and nickname forms and answers with a text key, or with
 * nullopt when nothing is wrong. The checks run in a fixed order and the first that fails decides
 * the text.
 */
#include "Classes/screens/login/AccountRules.h"

#include <algorithm>

#include "cscommon/base/StringUtil.h"

namespace {

constexpr int kNicknameCharacters = 6;

// In bytes.
constexpr size_t kShortestCredential = 6;
// Logging in checks only this upper limit and that the text is not empty; the lower limit and the
// character set apply to registering.
constexpr size_t kLongestCredential = 16;
constexpr size_t kShortestNickname = 4;
constexpr size_t kLongestNickname = 20;

bool isLettersAndDigits(std::string_view text) {
  return std::ranges::all_of(text, [](char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
  });
}

bool canLogInWith(std::string_view text) {
  return !text.empty() && text.size() <= kLongestCredential;
}

}  // namespace

std::optional<std::string_view> refusalToLogIn(std::string_view name, std::string_view password) {
  if (canLogInWith(name) && canLogInWith(password)) return std::nullopt;
  return "yong_hu_ming_huo_mi_ma_cuo_wu";
}

std::optional<std::string_view> refusalToRegister(std::string_view name, std::string_view password,
                                                  std::string_view confirmation) {
  if (name.size() < kShortestCredential || !isLettersAndDigits(name)) {
    return "yong_hu_ming_bi_xu_wei";
  }
  if (!isLettersAndDigits(password)) return "mi_ma_bi_xu_wei";
  if (confirmation != password) return "liang_ci_shu_ru_de_mi_ma_bu_yi_zhi";
  if (password.size() < kShortestCredential || refusalToLogIn(name, password)) {
    return "mi_ma_bi_xu_wei";
  }
  return std::nullopt;
}

std::optional<std::string_view> refusalOfNickname(std::string_view nickname,
                                                  std::string_view filtered) {
  // Only the masked copy is searched, while the lengths below are measured on the nickname itself.
  if (filtered.find('*') != filtered.npos) return "ming_cheng_min_gan";
  if (nickname.empty() || nickname.size() > kLongestNickname) {
    return "zhu_ren_qing_wen_zen_me_cheng_hu_nin_ne";
  }
  // Bytes count here: one three-byte character is too short, two make 6 bytes and pass, and six
  // make 18, still within 20.
  if (nickname.size() < kShortestNickname) return "ni_cheng_tai_duan_chong_xin_shu_ru";
  return std::nullopt;
}

std::string cutToNickname(std::string_view typed) {
  int characters = 0;
  const auto end = std::ranges::find_if(typed, [&characters](char byte) {
    // Continuation bytes are skipped before the count goes up, so the cut falls on the first byte
    // of the seventh character and never inside one: "abcdefgh" gives "abcdef".
    return !isUtf8Continuation(byte) && ++characters > kNicknameCharacters;
  });
  return {typed.begin(), end};
}
