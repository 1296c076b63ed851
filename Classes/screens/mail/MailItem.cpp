/*
 * Loads a mailbox row from its layout and shows its date and read mark.
 */
#include "Classes/screens/mail/MailItem.h"

#include <fmt/core.h>

#include "cscommon/base/Calendar.h"

MailItem MailItem::create() {
  MailItem item(Layout::load("cocosui/mailItem.json"));
  item.background().setTouchable(true);
  return item;
}

void MailItem::showTime(int64_t receivedAt) const {
  const std::tm date = localTimeOf(receivedAt);
  // Years count from 1900 and months from 0: year 124, month 0, day 5 gives "2024/1/5".
  m_layout.setText("dylab_time",
                   fmt::format("{}/{}/{}", date.tm_year + 1900, date.tm_mon + 1, date.tm_mday));
}

void MailItem::showMailState(MailType type) const {
  m_layout.setVisible("dyimg_read", type == MailType::Read);
  m_layout.setVisible("dyimg_noread", type == MailType::Unread);
}
