/*
 * Checks how the mail module keeps received mails by their id and how a removal changes the
 * player's own mail list before the server has answered.
 */
#include "Classes/modules/MailModule.h"

#include <gmock/gmock.h>

#include "cscommon/protocol/Requests.h"
#include "tests/Classes/player/PlayerTest.h"

namespace {

class Mail : public PlayerTest {
 protected:
  Mail() { m_mail.initialize(); }

  MailModule& m_mail = *MailModule::instance();
};

TEST_F(Mail, KeepsTheLastContentOfEachMail) {
  // An id that was not received yields a mail with Id -1, not an error.
  EXPECT_EQ(m_mail.getMail(7).Id, -1);
  receive(SCMailWraper{.Id = 7, .Subject = "first"});
  receive(SCMailWraper{.Id = 7, .Subject = "again"});
  receive(SCMailWraper{.Id = 8, .Subject = "other"});
  EXPECT_EQ(m_mail.getMail(7).Subject, "again");
  EXPECT_EQ(m_mail.getMail(8).Subject, "other");
}

TEST_F(Mail, ARemovalEmptiesTheHeaderAtOnceAndIsSentAlsoForAnUnknownMail) {
  // The header sits in slot 3, so it has to be found by its MailId and not by its position.
  player().Mail[3] = {.MailId = 42, .RecvTime = 100, .State = 1, .Subject = "s", .Sender = "x"};
  EXPECT_EQ(sent<CSMailDeleteWraper>(m_mail.requestRemoveMail(42)).MailId, 42);
  const PBMailItemWraper& slot = player().Mail[3];
  // The id, time and state are reset while the subject stays, so a slot is free when its id is -1.
  EXPECT_EQ(std::tuple(slot.MailId, slot.RecvTime, slot.State, slot.Subject),
            std::tuple(int64_t{-1}, 0, 0, std::string("s")));
  EXPECT_EQ(sent<CSMailDeleteWraper>(m_mail.requestRemoveMail(99)).MailId, 99);
}

}  // namespace
