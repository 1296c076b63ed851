// The mailbox: headers in the player state, contents kept in the store until they are deleted.

#include <fmt/core.h>

#include <algorithm>
#include <ranges>

#include "sandbox/world/Feature.h"

namespace sandbox {
namespace {

// Splits a mail in two: a short header in one of the player's `Mail` slots, and the full mail in
// the store under a key made from player and mail id. `deliver` writes both halves, and the
// requests go through `headerOf`, so a mail without a header cannot be read, fetched or marked. A
// header whose id is `kNoMail` is a free slot.
constexpr int64_t kNoMail = -1;
constexpr int32_t kRead = 1;
constexpr int64_t kFirstMailId = 7001;
constexpr int kHour = 3600;

// Mail ids are counted for each player separately, so the player's id has to be part of the key:
// "mail/42/7001" and "mail/43/7001" are different mails.
std::string contentKey(const Player& player, int64_t mailId) {
  return fmt::format("mail/{}/{}", player.BaseId, mailId);
}

PBMailItemWraper& headerOf(Player& player, int64_t mailId) {
  const auto header = std::ranges::find(player.Mail, mailId, &PBMailItemWraper::MailId);
  // Without the first test, a request for -1 would match a free slot.
  require(mailId != kNoMail && header != player.Mail.end());
  return *header;
}

SCMailWraper contentOf(Context& context, int64_t mailId) {
  // Called for its check alone: the store is not asked unless the player has a header for this
  // mail.
  headerOf(context.player, mailId);
  return context.world.store().recall<SCMailWraper>(contentKey(context.player, mailId));
}

bool hasAttachments(const SCMailWraper& mail) {
  // An item needs both an id and a count to be worth fetching. The -1 that stands for no servant
  // fails the test as well.
  return mail.Coin > 0 || mail.Diamond > 0 || mail.Servant > 0 ||
         (mail.ItemId > 0 && mail.ItemCount > 0);
}

/// Puts a mail into the first free slot; refused when there is none.
void deliver(Context& context, SCMailWraper mail, int receivedAt, bool read) {
  Player& player = context.player;
  const auto free = std::ranges::find(player.Mail, kNoMail, &PBMailItemWraper::MailId);
  // Refused before an id is chosen or the store is written, so a full box leaves no trace of the
  // mail.
  require(free != player.Mail.end());
  // Starting one below the first id gives 7001 in an empty box. With 7001 and 7003 present the
  // next is 7004; free slots hold -1 and never raise the maximum.
  int64_t newest = kFirstMailId - 1;
  for (const PBMailItemWraper& header : player.Mail) newest = std::max(newest, header.MailId);
  mail.Id = newest + 1;
  mail.Time = receivedAt;
  *free = {.MailId = mail.Id,
           .RecvTime = receivedAt,
           .State = read ? kRead : 0,
           .Subject = mail.Subject,
           .Sender = mail.Sender};
  context.world.store().keep(contentKey(player, mail.Id), mail);
}

void sendContent(Context& context, const CSMailGetContentWraper& request) {
  context.reply(contentOf(context, request.MailId));
}

void fetchAttachments(Context& context, const CSMailFetchItemWraper& request) {
  Player& player = context.player;
  SCMailWraper mail = contentOf(context, request.MailId);
  // This is what refuses a second fetch, since the first one stores the mail emptied.
  require(hasAttachments(mail));
  player.grant(1000002, mail.Coin);
  player.grant(1000003, mail.Diamond);
  if (mail.Servant > 0) player.addServant(mail.Servant);
  if (mail.ItemId > 0) player.grant(mail.ItemId, mail.ItemCount);
  // The emptied copy replaces the stored one, while subject and text stay readable.
  mail.Coin = mail.Diamond = mail.ItemCount = 0;
  mail.Servant = -1;
  mail.ItemId = 0;
  context.world.store().keep(contentKey(player, mail.Id), mail);
}

void markRead(Context& context, const CSMailReadWraper& request) {
  // Sets the one bit and keeps the others, so marking a mail twice does no harm.
  headerOf(context.player, request.MailId).State |= kRead;
}

void deleteMail(Context& context, const CSMailDeleteWraper& request) {
  headerOf(context.player, request.MailId) = {};
}

/// The mails that a seasoned player finds in the box.
void fillMailbox(Context& context) {
  if (context.player.BaseLevel == 1) return;
  // The clock is read once, so the ages of the four mails are exact in relation to each other.
  // Their ids follow the order of delivery and not these times.
  const int start = now();
  deliver(context,
          {.Subject = "Welcome back",
           .Sender = "The Steward",
           .Content = "The city kept your hall warm.\\nMay the road be kind to you."},
          start - 5 * kHour, true);
  deliver(context,
          {.Subject = "Ladder prize",
           .Sender = "Ladder Master",
           .Content = "Your place on the ladder earned you a prize.",
           .Coin = 10},
          start - kHour, false);
  deliver(context,
          {.Subject = "A gift of books",
           .Sender = "Old Tomas",
           .Content = "For the young ones of your hall.",
           .ItemId = 1007002,
           .ItemCount = 3},
          start - 2 * kHour, false);
  deliver(context,
          {.Subject = "Festival news",
           .Sender = "The Herald",
           .Content = "The festival of lanterns begins at the next new moon.\\nAll are welcome."},
          start - 3 * kHour, false);
}

/// push mail SUBJECT [COINS [DIAMONDS [SERVANT [ITEM [COUNT]]]]]
void pushMail(Context& context, Arguments& words) {
  SCMailWraper mail{.Subject = words.word(), .Sender = "The Steward", .Content = "A mail for you."};
  mail.Coin = words.integerOr(0);
  mail.Diamond = words.integerOr(0);
  mail.Servant = words.integerOr(-1);
  mail.ItemId = words.integerOr(0);
  // An item named without a count comes once. The words are positional, so naming an item means
  // giving coins, diamonds and servant first, with -1 for no servant.
  mail.ItemCount = words.integerOr(mail.ItemId > 0 ? 1 : 0);
  deliver(context, mail, now(), false);
}

const Feature kMail([](Handlers& handlers) {
  handlers.answer(sendContent, fetchAttachments, markRead, deleteMail);
  handlers.onNewPlayer.push_back(fillMailbox);
  handlers.commands["push mail"] = pushMail;
});

}  // namespace
}  // namespace sandbox
