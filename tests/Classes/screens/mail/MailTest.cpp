/*
 * Checks the order of the mail list through EmailLayer::cmp alone, then on a running stage that
 * the mail screen removes itself when no mail slot is filled.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "Classes/screens/mail/EmailLayer.h"
#include "tests/Classes/ui/servant/ServantTest.h"

namespace {

TEST(Mailbox, ListsUnreadMailsFirstAndNewestFirst) {
  // Mail 2 is the newest of the five, yet its State of 1 puts it behind mail 1 from time 100:
  // State is compared before RecvTime.
  std::vector<PBMailItemWraper> mails{{.MailId = 1, .RecvTime = 100, .State = 0},
                                      {.MailId = 2, .RecvTime = 400, .State = 1},
                                      {.MailId = 3, .RecvTime = 300, .State = 0},
                                      {.MailId = 4, .RecvTime = 50, .State = 1},
                                      {.MailId = 5, .RecvTime = 200, .State = 0}};
  std::ranges::sort(mails, &EmailLayer::cmp);
  std::vector<int64_t> order;
  for (const PBMailItemWraper& mail : mails) order.push_back(mail.MailId);
  EXPECT_THAT(order, testing::ElementsAre(3, 5, 1, 2, 4));
}

using MailboxScreen = ServantTest;

TEST_F(MailboxScreen, AMailboxWithNoMailToShowCloses) {
  for (PBMailItemWraper& slot : player().Mail) slot.MailId = -1;
  const engine::Weak<engine::Node> mailbox = add(EmailLayer::create());
  run(0.3f);
  EXPECT_EQ(mailbox.get(), nullptr);
}

}  // namespace
