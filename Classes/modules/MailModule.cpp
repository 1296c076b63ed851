/*
 * Sends the player's mail actions to the server through `LogicPlayer` and caches the contents that
 * come back. `requestMail` only asks; `msgMailContent` stores the reply later, and until then
 * `getMail` returns a default record. Contents and headers are held apart: the cache lives here,
 * the headers in `LogicPlayer`.
 */
#include "Classes/modules/MailModule.h"

#include <algorithm>

#include "Classes/player/LogicPlayer.h"
#include "cscommon/protocol/Requests.h"

namespace {

constexpr int64_t kNoMail = -1;

// Storing and looking up must both go through this, since it drops the high 32 bits: id 4294967301
// (2^32 + 5) gives key 5.
uint32_t keyOf(int64_t id) { return static_cast<uint32_t>(id); }

}  // namespace

ErrorCode MailModule::initialize() { return bindHandlers(&MailModule::msgMailContent); }

SCMailWraper MailModule::getMail(int64_t id) const {
  const auto found = m_contents.find(keyOf(id));
  return found != m_contents.end() ? found->second : SCMailWraper{};
}

uint16_t MailModule::requestMail(int64_t id) {
  return LogicPlayer::instance()->sendGameMsg(CSMailGetContentWraper{.MailId = id});
}

uint16_t MailModule::requestFetchMailItem(int64_t id) {
  return LogicPlayer::instance()->sendGameMsg(CSMailFetchItemWraper{.MailId = id});
}

uint16_t MailModule::requestMailRead(int64_t id) {
  return LogicPlayer::instance()->sendGameMsg(CSMailReadWraper{.MailId = id});
}

// The emptied header keeps its slot, so the positions of other mails do not shift. The delete
// request goes out even if no header matches, and content already cached stays.
uint16_t MailModule::requestRemoveMail(int64_t id) {
  LogicPlayer& player = *LogicPlayer::instance();
  const auto slot = std::ranges::find(player.Mail, id, &PBMailItemWraper::MailId);
  if (slot != player.Mail.end()) {
    PBMailItemWraper emptied = *slot;
    emptied.MailId = kNoMail;
    emptied.RecvTime = 0;
    emptied.State = 0;
    player.setMail(static_cast<int>(slot - player.Mail.begin()), emptied);
  }
  return player.sendGameMsg(CSMailDeleteWraper{.MailId = id});
}

// A second reply for the same key replaces the first.
ErrorCode MailModule::msgMailContent(const SCMailWraper& mail) {
  m_contents[keyOf(mail.Id)] = mail;
  return ErrorCode::kSuccess;
}
