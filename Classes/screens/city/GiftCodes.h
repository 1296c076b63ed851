#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "Classes/framework/CallbackListener.h"

namespace engine {
class Node;
}

/// The way of a gift code typed in the menu. A code of the tables is checked first, its gift shown,
/// and taken when the player agrees; any other code goes to the server as text, and the server's
/// reply lists what it granted.
class GiftCodes {
 public:
  /// The id of the first code of the tables that equals the text byte for byte.
  static std::optional<int> findCode(std::string_view text);

  /// Forgets any answer still kept from before, and sends the code.
  void submit(std::string_view text);
  bool isPending() const { return m_pending; }
  /// Turns an answer that has come into the dialog to show, with `onTake` as the listener of a
  /// gift of the tables; null while there is nothing to show. A refusal's tip shows here or on its
  /// arrival, and ends the wait as well.
  engine::Node* poll(CallbackListener onTake);
  /// Takes the gift of the code checked last.
  void take() const;

 private:
  static constexpr int kNoCode = -1;

  void check();

  bool m_pending = false;
  int m_excodeid = kNoCode;
  /// The request of a code that went as text, or 0.
  uint16_t m_textRequest = 0;
  /// The check of a code of the tables, until it is answered, or 0.
  uint16_t m_checkRequest = 0;
};
