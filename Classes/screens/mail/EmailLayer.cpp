/*
 * Shows the mails of m_mails, a snapshot sorted once at opening, while a poll renews
 * m_liveHeaders, which tell whether a mail is still unread. Opening a mail draws it if its content
 * is held; otherwise its id is noted and another poll tries again. Taking and deleting both end in
 * removeMail(), which sends the request and sets a flag; that poll then drops the row and opens
 * the neighbour.
 */
#include "Classes/screens/mail/EmailLayer.h"

#include <fmt/core.h>

#include <algorithm>
#include <ranges>

#include "Classes/modules/MailModule.h"
#include "Classes/player/LogicPlayer.h"
#include "Classes/ui/kit/Answer.h"
#include "Classes/ui/kit/Texts.h"
#include "Classes/ui/kit/UIUtil.h"
#include "Classes/ui/root/GameMainScene.h"
#include "Classes/ui/servant/ServantLook.h"
#include "cscommon/base/TextFormat.h"
#include "cscommon/tables/ItemTables.h"

using namespace engine;

namespace {

constexpr float kPollSeconds = 0.2f;
constexpr size_t kMailSlots = 50;
constexpr size_t kRowsAtATime = 5;
constexpr size_t kFewRows = 3;
constexpr int kAttachmentSlots = 4;
constexpr int kCoins = 1000002;
constexpr int kDiamonds = 1000003;
constexpr int64_t kNoMail = -1;
constexpr int32_t kReadBit = 1;

bool isRead(const PBMailItemWraper& mail) { return (mail.State & kReadBit) != 0; }

std::vector<PBMailItemWraper> headers() {
  const auto& slots = LogicPlayer::instance()->Mail;
  std::vector<PBMailItemWraper> mails;
  // An id of -1 marks an empty slot. Such slots may lie between filled ones, so the loop skips
  // them instead of stopping at the first.
  for (const PBMailItemWraper& mail : slots | std::views::take(kMailSlots)) {
    if (mail.MailId != kNoMail) mails.push_back(mail);
  }
  return mails;
}

struct Attachment {
  int id;
  int count;
  bool isServant = false;
};

// Each kind gives at most one entry, in a fixed order, so the result never outgrows the four
// slots. A mail with 500 coins and 2 of an item gives two entries, for slots 1 and 2: a slot's
// number does not tell the kind.
std::vector<Attachment> attachmentsOf(const SCMailWraper& mail) {
  std::vector<Attachment> attachments;
  if (mail.Coin > 0) attachments.push_back({kCoins, mail.Coin});
  if (mail.Diamond > 0) attachments.push_back({kDiamonds, mail.Diamond});
  if (mail.Servant > 0) attachments.push_back({mail.Servant, 1, true});
  if (mail.ItemId > 0 && mail.ItemCount > 0) attachments.push_back({mail.ItemId, mail.ItemCount});
  return attachments;
}

std::string nameOf(const Attachment& attachment) {
  return std::string(attachment.isServant
                         ? ServantLook::heroOf(attachment.id).NAME
                         : ItemTable::instance()->getItemElement(attachment.id).NAME);
}

std::string iconOf(const Attachment& attachment) {
  return std::string(attachment.isServant
                         ? ServantLook::modelOf(attachment.id).HEAD
                         : ItemTable::instance()->getItemElement(attachment.id).RESOURCES);
}

/// What of a mail's attachments the player holds, to tell what a take brought.
struct Holdings {
  int coins;
  int diamonds;
  int items;
  int servants;

  // One item may lie in several stacks, so their counts are summed: stacks of 99 and 5 make 104.
  // Servants are counted by type.
  static Holdings of(const SCMailWraper& mail) {
    const LogicPlayer& player = *LogicPlayer::instance();
    Holdings holdings{player.MoneyCoin, player.MoneyDiamond, 0, 0};
    for (const PBItemDataWraper& item : player.ItemPack) {
      if (item.Id == mail.ItemId) holdings.items += item.Count;
    }
    holdings.servants = static_cast<int>(
        std::ranges::count(player.ServantPack, mail.Servant, &PBPlayerServantCoreWraper::IdType));
    return holdings;
  }

  bool gained(const Attachment& attachment, const Holdings& before) const {
    if (attachment.isServant) return servants > before.servants;
    if (attachment.id == kCoins) return coins > before.coins;
    if (attachment.id == kDiamonds) return diamonds > before.diamonds;
    return items > before.items;
  }
};

}  // namespace

bool EmailLayer::init() {
  loadLayout("cocosui/mail_1.json", TouchPriority::Window);
  m_theme = &m_layout.label("dylab_theme");
  m_content = &m_layout.label("dylab_content");
  m_layout.onTap("dybtn_close", [this] { close(); });
  m_layout.onTap("dybtn_receive", [this] { menuReceiveEvent(); });
  m_layout.onTap("dybtn_cancel", [this] { menuCancelEvent(); });
  m_layout.list("dylv_mail").onScroll([this](ScrollEvent event) {
    if (isAtFarEnd(event)) freshMail();
  });
  for (int slot = 1; slot <= kAttachmentSlots; ++slot) {
    m_layout.setVisible(fmt::format("dyimg_fujian_{}", slot), false);
  }
  // The live headers have to be there before getInitData() opens the first mail; without them
  // openEmail() would find no header and not report that mail as read.
  updateData();
  getInitData();
  setInitMail();
  every(kPollSeconds, [this] { updateGetEmailContent(); });
  every(kPollSeconds, [this] { updateData(); });
  return true;
}

// An unread mail of time 100 comes before a read one of time 900; of two unread ones, 900 comes
// before 100. Equal mails give false both ways, which the sort requires.
bool EmailLayer::cmp(const PBMailItemWraper& a, const PBMailItemWraper& b) {
  if (isRead(a) != isRead(b)) return !isRead(a);
  return a.RecvTime > b.RecvTime;
}

void EmailLayer::updateData() { m_liveHeaders = headers(); }

void EmailLayer::getInitData() {
  m_mails = headers();
  std::ranges::sort(m_mails, &EmailLayer::cmp);
  if (!m_mails.empty()) openEmail(m_mails.front().MailId);
}

void EmailLayer::setInitMail() {
  for (const PBMailItemWraper& mail : m_mails | std::views::take(kRowsAtATime)) addRow(mail);
}

// Looks for missing rows by id from the front, as removals shift the places. With 12 mails and 5
// rows, one call adds the sixth to the tenth mail and the next call the last two.
void EmailLayer::freshMail() {
  size_t added = 0;
  for (const PBMailItemWraper& mail : m_mails) {
    if (m_rows.size() >= m_mails.size() || added == kRowsAtATime) break;
    if (m_rows.contains(mail.MailId)) continue;
    addRow(mail);
    ++added;
  }
}

void EmailLayer::addRow(const PBMailItemWraper& mail) {
  MailItem row = MailItem::create();
  row.setID(mail.MailId);
  row.showSender(mail.Sender);
  row.showTime(mail.RecvTime);
  row.showTheme(mail.Subject);
  if (mail.State == 0) row.showMailState(MailItem::MailType::Unread);
  if (mail.State == kReadBit) row.showMailState(MailItem::MailType::Read);
  // The handler keeps the id and not the reference, because erasing from m_mails moves the mails
  // behind it.
  UIUtil::onClick(row.background(), [this, id = mail.MailId] { openEmail(id); });
  m_layout.list("dylv_mail").append(&row.root());
  m_rows.emplace(mail.MailId, std::move(row));
}

const PBMailItemWraper* EmailLayer::liveHeader(int64_t id) const {
  const auto header = std::ranges::find(m_liveHeaders, id, &PBMailItemWraper::MailId);
  return header != m_liveHeaders.end() ? &*header : nullptr;
}

void EmailLayer::openEmail(int64_t id) {
  MailModule& module = *MailModule::instance();
  const SCMailWraper mail = module.getMail(id);
  // A different id means that the content is not held. The mail shown before stays on view, and as
  // only one id is awaited, opening yet another mail replaces this wait.
  if (mail.Id != id) {
    m_contentRequest = module.requestMail(id);
    m_awaitedId = id;
    m_contentAwaited = true;
    return;
  }
  // This also ends the wait for a mail tapped earlier, so its late content cannot push aside the
  // one now chosen.
  m_contentAwaited = false;
  emailContent(mail);
  const PBMailItemWraper* header = liveHeader(id);
  if (header && !isRead(*header)) {
    module.requestMailRead(id);
    if (const auto row = m_rows.find(id); row != m_rows.end()) {
      row->second.showMailState(MailItem::MailType::Read);
    }
  }
}

void EmailLayer::updateGetEmailContent() {
  // A mailbox with nothing left to show closes, also one that opened on no mail at all.
  if (m_mails.empty()) return close();
  if (m_contentAwaited && MailModule::instance()->getMail(m_awaitedId).Id == m_awaitedId) {
    openEmail(m_awaitedId);
  } else if (m_contentAwaited && answerOf(m_contentRequest) == Answer::ReplyLost) {
    // A cut link took the mail after the server had sent it: it is asked for again.
    openEmail(m_awaitedId);
  }
  // The removal runs once, for the mail that was shown when its button was pressed.
  if (m_removalPending) {
    m_removalPending = false;
    removeDisplayed();
  }
}

void EmailLayer::removeDisplayed() {
  const auto removed = std::ranges::find(m_mails, m_removedId, &PBMailItemWraper::MailId);
  // The place is measured before cancelMail() erases the mail, and afterwards names the one that
  // moved up. Of 4 mails, removing place 1 opens the former place 2; removing place 3 finds none
  // behind it and opens place 2.
  const auto place = removed - m_mails.begin();
  cancelMail(m_removedId);
  if (m_mails.empty()) return close();
  openEmail(m_mails[std::min<size_t>(place, m_mails.size() - 1)].MailId);
}

void EmailLayer::emailContent(const SCMailWraper& mail) {
  m_bagFull = false;
  for (int slot = 1; slot <= kAttachmentSlots; ++slot) {
    m_layout.setVisible(fmt::format("dyimg_fujian_{}", slot), false);
  }
  m_theme->setText(mail.Subject);
  m_content->setText(withLineBreaks(mail.Content));

  const std::vector<Attachment> attachments = attachmentsOf(mail);
  if (mail.ItemId > 0 && mail.ItemCount > 0 &&
      LogicPlayer::instance()->getItemSlot(mail.ItemId) < 0) {
    m_bagFull = true;
  }
  for (int slot = 1; const Attachment& attachment : attachments) {
    if (slot > kAttachmentSlots) break;
    ImageView& image = m_layout.image(fmt::format("dyimg_fujian_{}", slot));
    image.setVisible(true);
    image.load(iconOf(attachment));
    m_layout.setText(fmt::format("dylab_num_{}", slot), fmt::format("x{}", attachment.count));
    ++slot;
  }

  // A mail with attachments can only go by taking them.
  const bool hasAttachments = !attachments.empty();
  m_layout.setVisible("dylab_attachments", hasAttachments);
  Widget& receive = m_layout.get("dybtn_receive");
  Widget& remove = m_layout.get("dybtn_cancel");
  receive.setEnabled(hasAttachments);
  remove.setEnabled(!hasAttachments);
  // A take or delete may have switched off the touch of its button for the mail before, so both
  // get it back.
  receive.setTouchable(true);
  remove.setTouchable(true);
  // Set only once the mail is drawn, so the buttons act on what the player sees and not on a mail
  // still awaited.
  m_displayedId = mail.Id;
}

void EmailLayer::menuReceiveEvent() {
  if (m_bagFull) return GameMainScene::showTips(uiText("cai_liao_bei_bao_yi_man"));

  MailModule& module = *MailModule::instance();
  const SCMailWraper mail = module.getMail(m_displayedId);
  const Holdings before = Holdings::of(mail);
  Widget& receive = m_layout.get("dybtn_receive");
  const int request = module.requestFetchMailItem(mail.Id);
  if (request <= 0) return;
  receive.setTouchable(false);
  // The mail goes only once the take is agreed: a refused one keeps the mail and what it holds.
  whenAnswered(request, [this, mail, before] {
    const Holdings after = Holdings::of(mail);
    std::vector<std::string> lines;
    for (const Attachment& attachment : attachmentsOf(mail)) {
      if (!after.gained(attachment, before)) continue;
      lines.push_back(uiText("gong_xi_nin_huo_de") +
                      nameWithCount(nameOf(attachment), attachment.count));
    }
    // The holdings decide, not the answer itself: when none of them grew, the mail stays. The
    // button revives only if this mail is still shown, as otherwise it serves another.
    if (lines.empty()) {
      if (m_displayedId == mail.Id) m_layout.get("dybtn_receive").setTouchable(true);
      return;
    }
    GameMainScene::showTextTips(lines);
    removeMail(mail.Id);
  });
}

void EmailLayer::menuCancelEvent() {
  removeMail(m_displayedId);
  // The mail stays on view until the next poll, and a second press in that time would send another
  // delete.
  m_layout.get("dybtn_cancel").setTouchable(false);
}

void EmailLayer::removeMail(int64_t id) {
  MailModule::instance()->requestRemoveMail(id);
  m_removedId = id;
  m_removalPending = true;
}

void EmailLayer::cancelMail(int64_t id) {
  std::erase_if(m_mails, [id](const PBMailItemWraper& mail) { return mail.MailId == id; });
  if (const auto row = m_rows.find(id); row != m_rows.end()) {
    row->second.root().removeFromParent();
    m_rows.erase(row);
  }
  // A list this short may not scroll, and then onScroll() would bring no more rows. From 12 mails
  // and 5 rows, the second removal leaves 3 rows and adds 5.
  if (m_rows.size() <= kFewRows) freshMail();
}
