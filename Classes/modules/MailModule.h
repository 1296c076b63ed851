#pragma once

#include <cstdint>
#include <map>

#include "Classes/framework/IModule.h"
#include "cscommon/protocol/Replies.h"

/// Fetches the contents of mails one at a time and keeps every one that came, and sends what the
/// player does with a mail. The headers arrive in the player state.
class MailModule : public Module<MailModule> {
 public:
  ErrorCode initialize() override;

  /// The content kept for the mail, or one whose `Id` is -1.
  SCMailWraper getMail(int64_t id) const;

  uint16_t requestMail(int64_t id);
  uint16_t requestFetchMailItem(int64_t id);
  uint16_t requestMailRead(int64_t id);
  /// Empties the mail's header at once, so that the menu shows it gone, and tells the server.
  uint16_t requestRemoveMail(int64_t id);

 private:
  ErrorCode msgMailContent(const SCMailWraper& mail);

  /// By the low half of the mail's id.
  std::map<uint32_t, SCMailWraper> m_contents;
};
