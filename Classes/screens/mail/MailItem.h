#pragma once

#include <cstdint>
#include <string_view>

#include "Classes/ui/kit/Layout.h"

/// One row of the mailbox: who sent the mail, its subject and date, and whether it was read.
class MailItem {
 public:
  enum class MailType { Read = 0, Unread = 1 };

  static MailItem create();

  engine::Widget& root() const { return m_layout.root(); }
  /// The part that takes the row's touch.
  engine::Widget& background() const { return m_layout.get("dyimg_bg"); }

  void showSender(std::string_view sender) const { m_layout.setText("dylab_sender", sender); }
  /// As the local date "year/month/day".
  void showTime(int64_t receivedAt) const;
  void showTheme(std::string_view subject) const { m_layout.setText("dylab_theme", subject); }
  void showMailState(MailType type) const;

  void setID(int64_t id) { m_id = id; }
  int64_t getID() const { return m_id; }
  const int64_t* getIDaddr() const { return &m_id; }

 private:
  explicit MailItem(Layout layout) : m_layout(std::move(layout)) {}

  Layout m_layout;
  int64_t m_id = -1;
};
