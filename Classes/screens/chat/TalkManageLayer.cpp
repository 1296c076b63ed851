/*
 * Runs the chat window: its tabs, the sending of texts, the private partners and the player card.
 * Lines come from ChatInbox on a timer, are sorted into waiting buffers and become rows when the
 * add...List methods empty those. A tap on a name asks for that player's details; updatePopInfo
 * waits for the answer and showCard opens the card, from which a private talk or a friend request
 * can start. m_channel and m_target decide where sendCallBack sends. Ids read back from widgets
 * are narrowed by ChatRows::carried.
 */
#include "Classes/screens/chat/TalkManageLayer.h"

#include <algorithm>

#include "Classes/modules/ChatInbox.h"
#include "Classes/modules/ChatLines.h"
#include "Classes/modules/FriendModule.h"
#include "Classes/modules/TalkModule.h"
#include "Classes/modules/WantedPlayerInfo.h"
#include "Classes/player/LogicPlayer.h"
#include "Classes/screens/chat/ChatRows.h"
#include "Classes/ui/Screens.h"
#include "Classes/ui/boxes/UITipLayer.h"
#include "Classes/ui/kit/Texts.h"
#include "Classes/ui/root/GameMainScene.h"
#include "cscommon/lookups/SensitiveWords.h"
#include "cscommon/tables/ServantTables.h"
#include "cscommon/tables/ShopTables.h"
#include "cscommon/tables/WorldTables.h"
#include "engine/widgets/TextField.h"

using namespace engine;
using ChatLines::Kind;

namespace {

constexpr float kPollSeconds = 0.5f;
constexpr float kCardSeconds = 1;
constexpr float kAnnouncementSeconds = 60;
// Applies to the lines still waiting at a poll: of 11, the 3 oldest are dropped unshown.
constexpr size_t kLinesPerPoll = 8;
constexpr size_t kRowsKept = 10;
constexpr size_t kPartners = 3;
constexpr int kCooldownSeconds = 5;
// Stands in m_target and in a target button's user data for the world instead of a player.
constexpr int64_t kWorld = 1;
constexpr int kCardZ = 10;
constexpr int kBoxZ = 1000;
constexpr float kShownY = 0;
constexpr float kHiddenY = 1025;

/// The models of the heads that stand for a family, and that family's row.
struct HeadModel {
  int model;
  int family;
};
constexpr HeadModel kFamilyOfHeadModel[] = {{611, 1}, {612, 2}, {610, 3}};

constexpr std::string_view kTargetButtons[] = {"dybtn_chat_world", "dybtn_chat_p1", "dybtn_chat_p2",
                                               "dybtn_chat_p3"};

using ChatRows::carried;

int64_t playerId() { return LogicPlayer::instance()->BaseId; }

Label& targetLabel(const Widget& button) {
  // The result is used without a check, so every button passed in needs a child label of this
  // name.
  return *const_cast<Widget&>(button).find<Label>("dylab_chat_tar1");
}

}  // namespace

bool TalkManageLayer::init() {
  loadLayout("cocosui/chatlayer.json", TouchPriority::Lookout);
  // Taken before setTalkShow first places the panel, since showing and hiding both count from this
  // position.
  m_panelHome = m_layout.get("dyimg_bottom").position();
  const ChatInbox& inbox = *ChatInbox::instance();
  // The lines that the inbox already holds are copied into the waiting buffers, and addList at the
  // end of init turns them into the first rows.
  m_worldRows.assign(inbox.getWorldMsg().begin(), inbox.getWorldMsg().end());
  m_privateRows.assign(inbox.getPriMsg().begin(), inbox.getPriMsg().end());
  setTalkPanel();
  setTalkShow();
  addList();
  return true;
}

void TalkManageLayer::setTalkPanel() {
  for (const auto* name : {"dyimg_vip", "dyat_viplevel"}) m_layout.setVisible(name, false);
  m_layout.onTap("dybtn_world", [this] { worldCallBack(); });
  m_layout.onTap("dybtn_pri", [this] { privateCallBack(); });
  m_layout.onTap("dybtn_send", [this] { sendCallBack(); });
  m_layout.onTap("dybtn_dialog", [this] { showTalkerList(); });
  m_layout.onTap("dybtn_close", [] { GameMainScene::switchActiveLayer(Screens::hub()); });
  for (const std::string_view name : kTargetButtons) {
    Button& button = m_layout.button(name);
    button.onTap([this, &button] { hideTalkerList(button); });
    button.setVisible(false);
  }
  m_layout.button("dybtn_chat_world").setUserData(carried(kWorld));

  selectTab(false);
  m_channel = ChatChannel::World;
  m_target = kWorld;
  m_cardPlayer = kWorld;
  setTarget(uiText("shi_jie"));
  targetLabel(m_layout.get("dybtn_chat_world")).setText(uiText("shi_jie"));

  every(kPollSeconds, [this] { recieveMsg(); });
  every(kCardSeconds, [this] { updatePopInfo(); });
  every(kAnnouncementSeconds, [this] { updateAddTips(); });
  SensitiveWords::instance()->createMaps();
}

void TalkManageLayer::recieveMsg() {
  for (SCTalkWraper line; ChatInbox::instance()->popTalkingMsg(line);) {
    m_pending.push_back(std::move(line));
  }
  while (m_pending.size() > kLinesPerPoll) m_pending.pop_front();
  // Has to be noted before the loop, which leaves the queue empty.
  const bool handled = !m_pending.empty();
  for (; !m_pending.empty(); m_pending.pop_front()) {
    const SCTalkWraper& line = m_pending.front();
    switch (ChatLines::kindOf(line)) {
      case Kind::World: m_worldRows.push_back(line); break;
      case Kind::System:
        m_systemTexts[SystemText::Line].push_back(ChatLines::systemText(line));
        break;
      case Kind::Private:
        // A private line that does not concern the player is skipped. One that does goes into both
        // lists, so the world tab shows it as well.
        if (!ChatLines::concernsPlayer(line)) break;
        m_privateRows.push_back(line);
        m_worldRows.push_back(line);
        break;
      case Kind::Corps:
      case Kind::Broadcast: break;
    }
  }
  if (handled) addList();
}

void TalkManageLayer::updateAddTips() {
  m_announcement = ChatLines::announcementKey(m_announcement);
  m_systemTexts[SystemText::Announcement].emplace_back(
      AnnouncementTable::instance()->getAnnouncementElement(m_announcement).TEXT);
  // Only the system list has changed, so the other two are left alone and do not jump to their
  // end.
  addSystemList();
  ++m_announcement;
}

void TalkManageLayer::addList() {
  addWorldList();
  addPrivateList();
  addSystemList();
}

namespace {

// New rows are appended, so row 0 is the oldest and goes first. The jump to the end brings the
// newest row into view, even if the player had scrolled back.
void keepNewestRows(ListView& list) {
  while (list.rowCount() > kRowsKept) list.removeRow(0);
  list.jumpToPercent(100);
}

}  // namespace

void TalkManageLayer::addWorldList() {
  ListView& list = m_layout.list("dylv_world");
  for (const SCTalkWraper& line : m_worldRows) list.append(lineRow(line));
  // The buffer holds only lines that have no row yet; without this the next call would add them
  // again.
  m_worldRows.clear();
  keepNewestRows(list);
}

void TalkManageLayer::addPrivateList() {
  ListView& list = m_layout.list("dylv_pri");
  for (const SCTalkWraper& line : m_privateRows) list.append(lineRow(line));
  m_privateRows.clear();
  keepNewestRows(list);
}

void TalkManageLayer::addSystemList() {
  ListView& list = m_layout.list("dylv_com");
  for (const auto& [kind, texts] : m_systemTexts) {
    for (const std::string& text : texts) list.append(ChatRows::systemRow(text));
  }
  m_systemTexts.clear();
  keepNewestRows(list);
}

Widget* TalkManageLayer::lineRow(const SCTalkWraper& line) {
  // The templates stay hidden in the layout, and each row gets its own copies.
  const ChatRows::VipTemplates vip{m_layout.get("dyimg_vip"), m_layout.get<Label>("dyat_viplevel")};
  return ChatRows::lineRow(line, vip, [this](int64_t id) { nameCallBack(id); });
}

// Changes only the tab pictures and the lists. The channel and the target are left to the callers,
// and setTalkShow relies on that.
void TalkManageLayer::selectTab(bool isPrivate) {
  m_layout.button("dybtn_world")
      .load(isPrivate ? "cocosui/label_1_1.png" : "cocosui/label_1_2.png");
  m_layout.button("dybtn_pri").load(isPrivate ? "cocosui/label_1_2.png" : "cocosui/label_1_1.png");
  ListView& world = m_layout.list("dylv_world");
  ListView& privateList = m_layout.list("dylv_pri");
  world.setVisible(!isPrivate);
  world.setTouchable(!isPrivate);
  privateList.setVisible(isPrivate);
  privateList.setTouchable(isPrivate);
}

// m_target is kept, so a return to the private tab finds the same partner again.
void TalkManageLayer::worldCallBack() {
  selectTab(false);
  m_channel = ChatChannel::World;
  setTarget(uiText("shi_jie"));
}

void TalkManageLayer::privateCallBack() {
  selectTab(true);
  m_channel = ChatChannel::Private;
  const auto name = m_names.find(m_target);
  setTarget(name != m_names.end() ? name->second : uiText("shi_jie"));
  m_layout.setVisible("dyimg_point", false);
  ChatInbox::instance()->setIsHavePriNews(false);
}

void TalkManageLayer::setTarget(std::string_view name) {
  targetLabel(m_layout.get("dybtn_dialog")).setText(uiText("dui_mou_ren_shuo", name));
}

void TalkManageLayer::sendCallBack() {
  TextField& input = m_layout.get<TextField>("dytex_input");
  const std::string text = SensitiveWords::instance()->dealStrings(input.text());
  // Tested after dealStrings, so a text of which nothing remains is not sent either.
  if (text.empty()) return;
  TalkModule& talk = *TalkModule::instance();
  // A text that the chat refuses stays in the field, and starts no cooldown.
  if (m_channel == ChatChannel::Private) {
    // Private texts neither check nor start the cooldown, which is for the world channel alone.
    if (talk.talkTo(static_cast<uint32_t>(m_target), text) == ErrorCode::kSuccess) {
      input.setText("");
    }
    return;
  }
  // The return comes before the field is cleared, so the player can send the same text again
  // later.
  if (m_cooldown > 0) return GameMainScene::showTips(uiText("xin_xi_fa_song_pin_fan"));
  if (talk.talkTo(static_cast<uint32_t>(m_channel), text) != ErrorCode::kSuccess) return;
  input.setText("");
  // updatePopInfo takes one off each second, so the next world text has to wait about five
  // seconds.
  m_cooldown = kCooldownSeconds;
}

void TalkManageLayer::showTalkerList() {
  m_layout.setVisible("dybtn_chat_world", true);
  for (size_t partner = 0; partner < m_partners.size(); ++partner) {
    // Place 0 in kTargetButtons is the world, hence the + 1. With two partners, p1 and p2 show and
    // p3 stays hidden.
    m_layout.setVisible(kTargetButtons[partner + 1], true);
  }
}

void TalkManageLayer::hideTalkerList(const Widget& button) {
  m_target = button.userData();
  if (m_target != kWorld) m_channel = ChatChannel::Private;
  setTarget(targetLabel(button).text());
  for (const std::string_view name : kTargetButtons) m_layout.setVisible(name, false);
}

void TalkManageLayer::setTalkers(int64_t id) {
  // A partner who is already listed keeps the old place. A new one goes to the back, and beyond
  // three the one added longest ago drops out.
  if (std::ranges::find(m_partners, id) == m_partners.end()) m_partners.push_back(id);
  while (m_partners.size() > kPartners) m_partners.pop_front();
  for (size_t place = 0; place < m_partners.size(); ++place) {
    // Counts from the back, so the newest partner gets the first button: with A, B and C added in
    // that order, p1 shows C, p2 shows B and p3 shows A.
    const int64_t partner = m_partners[m_partners.size() - 1 - place];
    Widget& button = m_layout.get(kTargetButtons[place + 1]);
    button.setUserData(carried(partner));
    targetLabel(button).setText(nameOf(partner));
  }
}

std::string TalkManageLayer::nameOf(int64_t id) const {
  // A name is known only once that player's card has been shown; until then the result is empty.
  const auto name = m_names.find(id);
  return name != m_names.end() ? name->second : "";
}

void TalkManageLayer::nameCallBack(int64_t id) {
  // The id comes from a row's label and is already narrowed, so the player's own id has to be
  // narrowed for the comparison.
  if (id == carried(playerId())) return;
  // Only a request that went out makes the card awaited.
  if (!m_infoAsks.ask(static_cast<uint32_t>(id))) return;
  m_cardWanted = id;
  m_cardPending = true;
}

void TalkManageLayer::updatePopInfo() {
  // The send cooldown shares the card's timer. It must tick before the returns below, or it would
  // stand still while no card is awaited.
  if (m_cooldown > 0) --m_cooldown;
  if (!m_cardPending) return;
  // An answer for a player tapped earlier does not match once another name has been tapped.
  const auto isWanted = [this](int64_t id) { return id == m_cardWanted; };
  if (const auto info = popWantedPlayerInfo(isWanted)) return showCard(*info);
  // Reached only while the answer is still out. The test limits the repeat to the player whose
  // card is wanted now.
  m_infoAsks.askAgainForLost(
      [this](uint32_t id) { return m_cardPending && id == static_cast<uint32_t>(m_cardWanted); });
}

void TalkManageLayer::showCard(const SCPlayerInfoWraper& info) {
  // One card at a time: a new one takes the place of the open one.
  if (Node* open = m_card) open->removeFromParent();
  m_cardPending = false;
  m_cardPlayer = info.PlayerID;
  // Names the player for the target buttons and the private tab. A name that is already stored
  // stays, even if this answer brings a different one.
  m_names.try_emplace(info.PlayerID, info.NickName);

  Widget& panel = m_layout.get("dyimg_bottom");
  const Layout card = Layout::load("cocosui/panel_chat_pop.json");
  panel.addChild(&card.root(), kCardZ);
  // The card is a child of the panel, so the origin is converted into the panel's coordinates; the
  // panel's own offset then does not shift the card.
  card.root().setPosition(panel.toLocal({0, 0}));
  m_card = &card.root();

  const Layout pop = card.within("chat_pop");
  pop.setText("player_name", info.NickName);
  pop.setText("player_lv", info.PlayerLevel);
  // The head leads to a hero's model, and the model to a family: model 610 gives family 3. With a
  // model that is not in the table, the card keeps the picture from its layout.
  const int model = HeroTable::instance()->getHeroElement(info.Head).MODEL;
  const auto family = std::ranges::find(kFamilyOfHeadModel, model, &HeadModel::model);
  if (family != std::end(kFamilyOfHeadModel)) {
    pop.within("player_icon")
        .setImage("dyimg_icon",
                  familyTable::instance()->getfamilyElement(family->family).char_icon_city1);
  }
  // Level 0 shows the grade of level 1.
  const DanElement& dan =
      DanTable::instance()->getDanElement(info.DanLevel == 0 ? 1 : info.DanLevel);
  pop.setImage("grade_icon", dan.PICTURE);
  pop.setText("grade_name", dan.NAME);
  card.onTap("btn_quit", [this] { popCloseCallBack(); });
  card.onTap("btn_add_friend", [this] { addFriendCallBack(); });
  card.onTap("btn_chat_pri", [this] { turnToPrivateCallBack(); });
}

void TalkManageLayer::popCloseCallBack() {
  if (Node* open = m_card) open->removeFromParent();
  m_card = nullptr;
  // Closing also gives up a card that is still awaited, so a late answer does not open it.
  m_cardPending = false;
}

void TalkManageLayer::addFriendCallBack() {
  GameMainScene::hideTips();
  // m_cardPlayer comes whole from the server's answer, unlike the ids on widgets, so it is
  // compared without carried.
  if (m_cardPlayer == playerId()) return;
  const auto& friends = LogicPlayer::instance()->FriendPack;
  if (std::ranges::find(friends, m_cardPlayer, &PBFriendDataWraper::Id) != friends.end()) {
    // The box's buttons lie over the window's lists, which listen first: let the box go first.
    TouchGroup* window = touchGroup();
    window->setTouchPriority(TouchPriority::GuideMask);
    // The callback puts the window's touch priority back; without it the window would stay at the
    // priority set for the box.
    UITipLayer* box = UITipLayer::createTip(
        UITipLayer::Kind::OkCancel, uiText("dui_fang_yi_jing_shi_nin_de_hao_you"),
        {this, [this] { touchGroup()->setTouchPriority(TouchPriority::Lookout); }});
    m_layout.get("dyimg_bottom").addChild(box, kBoxZ);
    box->setPosition(m_layout.get("dyimg_bottom").toLocal({0, 0}));
    return;
  }
  FriendModule::instance()->requestFriendRequest(static_cast<uint32_t>(m_cardPlayer));
  // Shown as soon as the request has been made, without waiting for a reply.
  GameMainScene::showTips(uiText("shen_qing_yi_ti_jiao"));
}

void TalkManageLayer::turnToPrivateCallBack() {
  selectTab(true);
  m_channel = ChatChannel::Private;
  const int64_t partner = m_cardPlayer;
  popCloseCallBack();
  m_target = partner;
  // The name is known here because showCard stored it before the card's buttons could be tapped.
  // setTalkers uses it for the partner's button too.
  setTarget(nameOf(partner));
  setTalkers(partner);
  m_layout.setVisible("dyimg_point", false);
  ChatInbox::instance()->setIsHavePriNews(false);
}

void TalkManageLayer::setTalkShow() {
  ChatInbox& inbox = *ChatInbox::instance();
  if (inbox.getIsHavePriNews()) {
    // The private lines show, but the channel and the target stay as they were.
    inbox.setIsHavePriNews(false);
    m_layout.setVisible("dyimg_point", false);
    selectTab(true);
  } else {
    selectTab(false);
  }
  m_layout.get("dyimg_bottom").setPosition(m_panelHome + Vec2{0, kShownY});
}

void TalkManageLayer::setTalkHide() {
  // Hiding only moves the panel. The timers from setTalkPanel go on, so lines still become rows
  // and the cooldown still runs down.
  m_layout.get("dyimg_bottom").setPosition(m_panelHome + Vec2{0, kHiddenY});
}
