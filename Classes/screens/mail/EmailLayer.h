#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "Classes/screens/mail/MailItem.h"
#include "Classes/ui/kit/LayoutLayer.h"
#include "cscommon/protocol/Replies.h"

/// The mailbox: the mails as they were when it opened, unread and newest first, and the one open
/// with its attachments, which are taken or the mail deleted. It closes with its last mail.
class EmailLayer : public LayoutLayer {
 public:
  static EmailLayer* create() { return engine::create<EmailLayer>(); }
  bool init();

  /// The order of the list: unread before read, then newest first.
  static bool cmp(const PBMailItemWraper& a, const PBMailItemWraper& b);

 private:
  void updateData();
  void getInitData();
  void setInitMail();
  void freshMail();
  void addRow(const PBMailItemWraper& mail);

  void openEmail(int64_t id);
  void updateGetEmailContent();
  void emailContent(const SCMailWraper& mail);

  void menuReceiveEvent();
  void menuCancelEvent();
  /// Deletes the mail; the next poll takes it from the list and opens its neighbour.
  void removeMail(int64_t id);
  void removeDisplayed();
  void cancelMail(int64_t id);

  const PBMailItemWraper* liveHeader(int64_t id) const;

  /// Looked up before the rows come, which have labels of the same names.
  engine::Label* m_theme = nullptr;
  engine::Label* m_content = nullptr;
  std::vector<PBMailItemWraper> m_mails;
  std::vector<PBMailItemWraper> m_liveHeaders;
  std::map<int64_t, MailItem> m_rows;
  int64_t m_displayedId = -1;
  int64_t m_awaitedId = -1;
  /// The mail that the last take or delete removes.
  int64_t m_removedId = -1;
  bool m_contentAwaited = false;
  uint16_t m_contentRequest = 0;
  bool m_removalPending = false;
  bool m_bagFull = false;
};
