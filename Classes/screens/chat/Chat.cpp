/*
 * Scrolls chat lines and announcements across a strip, one after another. A poll takes new lines
 * from TalkModule, passes them through ChatInbox and queues what comes back; a slower timer queues
 * announcements. upDateSmallTip starts the next crossing if none is running, cross moves it frame
 * by frame, and rest ends it. m_busy guards that cycle.
 */
#include "Classes/screens/chat/Chat.h"

#include <algorithm>

#include "Classes/modules/ChatInbox.h"
#include "Classes/modules/ChatLines.h"
#include "Classes/modules/TalkModule.h"
#include "Classes/ui/kit/Texts.h"
#include "cscommon/tables/ShopTables.h"

using namespace engine;

namespace {

constexpr float kPollSeconds = 0.5f;
constexpr float kAnnouncementSeconds = 60;
constexpr float kCrossingSeconds = 10;
/// How far to the right of their places in the layout the widgets set out.
constexpr float kTextLead = 100;
constexpr float kVipLead = 85;
std::string tickerText(const SCTalkWraper& line) {
  if (ChatLines::kindOf(line) == ChatLines::Kind::World) {
    return "[" + line.FromPlayerName + "]:" + line.Msg;
  }
  if (ChatLines::isTemplatedNotice(line)) return ChatLines::systemText(line);
  return uiText("xi_tong") + " " + line.Msg;
}

}  // namespace

Chat* Chat::instance() {
  // The handle does not own the ticker, so a call that finds it gone makes a new one.
  static Weak<Chat> ticker;
  if (!ticker) ticker = create();
  return ticker;
}

bool Chat::init() {
  loadLayout("cocosui/chat.json");
  m_text = findRunner("dylab_tip", kTextLead);
  m_vipBadge = findRunner("dyimg_vip", kVipLead);
  m_vipLevel = findRunner("dyat_viplevel", kVipLead);
  rest();
  every(kPollSeconds, [this] { recieveMsg(); });
  every(kAnnouncementSeconds, [this] { updateAddTips(); });
  return true;
}

Chat::Runner Chat::findRunner(std::string_view name, float lead) const {
  Widget& widget = m_layout.get(name);
  // Read once in init, before anything has moved, so that each crossing can set out from the same
  // place.
  return {&widget, widget.position() + Vec2{lead, 0}};
}

void Chat::recieveMsg() {
  std::vector<SCTalkWraper> lines;
  // The whole batch goes to the inbox even while a line is crossing; only the display has to wait.
  for (SCTalkWraper line; TalkModule::instance()->popTalkingMsg(line);) lines.push_back(line);
  for (SCTalkWraper& line : ChatInbox::instance()->receive(lines)) {
    m_queue.push_back(std::move(line));
  }
  upDateSmallTip();
}

void Chat::updateAddTips() {
  // The counter passes through announcementKey before each lookup, so the incremented value is
  // never used as a table key directly.
  m_nextAnnouncement = ChatLines::announcementKey(m_nextAnnouncement);
  m_queue.push_back(
      {.Msg = std::string(
           AnnouncementTable::instance()->getAnnouncementElement(m_nextAnnouncement++).TEXT)});
  upDateSmallTip();
}

void Chat::upDateSmallTip() {
  if (m_busy || m_queue.empty()) return;
  m_busy = true;
  const SCTalkWraper line = std::move(m_queue.front());
  m_queue.pop_front();

  Widget& strip = m_layout.get("dyimg_tip");
  strip.setVisible(true);
  m_layout.setText("dylab_tip", tickerText(line));
  // Measured after the new text is set, as the width depends on it. A text 300 wide on a strip of
  // 500 travels 800 units, so after 2.5 of the 10 seconds it has moved 200.
  m_crossing = {.distance = m_text.widget->size().width + strip.size().width};
  m_crossing.runners.push_back(m_text);
  if (line.ToPlayer == ChatChannel::World) {
    m_layout.setText("dyat_viplevel", line.VipLevel);
    m_crossing.runners.push_back(m_vipBadge);
    m_crossing.runners.push_back(m_vipLevel);
  }
  for (const Runner& runner : m_crossing.runners) runner.widget->setVisible(true);
  // Moved by the ticker's own clock, which also ends the crossing: a slow frame delays both, and a
  // hold of the stage's actions, as a battle's skill makes, neither stops a line half way nor
  // parts a badge from its line.
  m_crossing.timer = everyFrame([this](float seconds) { cross(seconds); });
  // Puts the widgets at their start at once instead of where the last crossing left them.
  cross(0);
}

void Chat::cross(float seconds) {
  // The cap makes the last step land exactly on the full distance, however long the frame was.
  m_crossing.elapsed = std::min(m_crossing.elapsed + seconds, kCrossingSeconds);
  const float offset = m_crossing.distance * m_crossing.elapsed / kCrossingSeconds;
  for (const Runner& runner : m_crossing.runners) {
    runner.widget->setPosition(runner.start - Vec2{offset, 0});
  }
  if (m_crossing.elapsed < kCrossingSeconds) return;
  cancel(m_crossing.timer);
  rest();
}

void Chat::rest() {
  // This does not start the next line; the next poll or announcement does.
  m_busy = false;
  for (const auto* name : {"dyimg_tip", "dylab_tip", "dyimg_vip", "dyat_viplevel"}) {
    m_layout.setVisible(name, false);
  }
}
