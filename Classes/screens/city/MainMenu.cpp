/*
 * Binds the menu's buttons to screens and keeps its labels and markers current by polling: the
 * profile and the gift code's answer several times a second, the other markers once a second. Most
 * buttons come from the table kEntries; mail, gift code, chat and folding have handlers of their
 * own. A typed code goes from the dialog through notifyBuyDiamondEvent to m_giftCodes,
 * showGiftCodeAnswer polls until there is a dialog to show, and OnClickGet takes the gift once
 * that dialog is answered with OK.
 */
#include "Classes/screens/city/MainMenu.h"

#include <algorithm>

#include "Classes/device/SaveData.h"
#include "Classes/modules/ChatInbox.h"
#include "Classes/modules/CheckInModule.h"
#include "Classes/modules/MainCityModule.h"
#include "Classes/modules/TalkModule.h"
#include "Classes/modules/TradeModule.h"
#include "Classes/player/LogicPlayer.h"
#include "Classes/player/PlayerModule.h"
#include "Classes/screens/city/ExchangeCodeTipLayer.h"
#include "Classes/screens/city/MenuMarkers.h"
#include "Classes/ui/Screens.h"
#include "Classes/ui/boxes/UITipLayer.h"
#include "Classes/ui/kit/Texts.h"
#include "Classes/ui/root/GameMainScene.h"
#include "cscommon/tables/ServantTables.h"
#include "engine/Actions.h"
#include "engine/Files.h"

using namespace engine;
using Screens::OpenedBy;

namespace {

constexpr float kProfilePollSeconds = 0.2f;
constexpr float kMarkerPollSeconds = 1;
constexpr float kFoldSeconds = 0.1f;
constexpr float kArrowTurn = 90;
constexpr float kHaloTurnSeconds = 5;
constexpr float kMailRoundSeconds = 4;
constexpr float kMailJumpSeconds = 1;
constexpr float kMailJumpHeight = 10;
constexpr int kMailJumps = 5;
constexpr int kPurchaseZ = 10;

enum class Opens { InsteadOfHub, OverHub, OverAll };
enum class Guided { No, Yes };

// Ties a widget to the function that creates its screen. The screen either replaces the hub as the
// active layer or becomes a child of this menu, at z 0 or, for OverAll, at kPurchaseZ above the
// other children.
struct Entry {
  std::string_view widget;
  Node* (*screen)();
  Opens opens;
  Guided guided = Guided::No;
};

// A player of VIP level 0 is shown the privileges of level 1.
Node* ownVipPrivileges() {
  return Screens::vipPrivileges(std::max(LogicPlayer::instance()->VipLevel, 1));
}

constexpr Entry kEntries[] = {
    {"dyimg_man", Screens::cityLord, Opens::InsteadOfHub, Guided::Yes},
    {"dybtn_team", Screens::teamFormation, Opens::InsteadOfHub, Guided::Yes},
    {"dybtn_task", Screens::tasks, Opens::OverHub, Guided::Yes},
    {"dybtn_equipment", Screens::equipment, Opens::InsteadOfHub, Guided::Yes},
    {"dybtn_friend", Screens::friends, Opens::InsteadOfHub},
    {"dybtn_legion", Screens::corps, Opens::InsteadOfHub},
    {"dybtn_lingzhou", Screens::randomTower, Opens::InsteadOfHub},
    {"dybtn_message", [] { return Screens::announcements(OpenedBy::Menu); }, Opens::OverHub},
    {"dybtn_set", Screens::settings, Opens::OverHub},
    {"dybtn_checkin", [] { return Screens::signIn(OpenedBy::Menu); }, Opens::OverHub},
    {"dybtn_7days", [] { return Screens::novicePacks(OpenedBy::Menu); }, Opens::InsteadOfHub},
    {"dybtn_firstcharge", Screens::activities, Opens::InsteadOfHub},
    {"dybtn_charge", Screens::topUp, Opens::OverAll},
    {"dyimg_icon_vip", ownVipPrivileges, Opens::OverAll},
    {"dybtn_shop", [] { return Screens::shop(Screens::ShopTab::Common); }, Opens::OverHub},
    {"dybtn_rank", Screens::rankings, Opens::InsteadOfHub},
};

}  // namespace

bool MainMenu::init() {
  // Downloaded files win over the shipped ones.
  Files::prependSearchPath(Files::writablePath());
  loadLayout("cocosui/mainscene_1.json");
  bindEntries();

  const int family = LogicPlayer::instance()->Family;
  m_layout.setImage("dyimg_man", familyTable::instance()->getfamilyElement(family).char_icon_city1);
  m_layout.setVisible("dyimg_rewardTip", MainCityModule::isDanPrizeDue());
  for (const auto* halo : {"dyimg_texiao_0", "dyimg_texiao_1"}) {
    m_layout.get(halo).runAction(act::forever(act::rotateBy(kHaloTurnSeconds, 360)));
  }
  // Read before the first markMailAndNotices, which may start the jumping; setMailJumping returns
  // the button to this place.
  m_mailHome = m_layout.get("dybtn_mail").position();
  // Comes after the halos have started, because it stops one of them when the novice packs are
  // over.
  offerNovicePacks();
  TradeModule::instance()->SetMainMenuPage(this);

  showProfile();
  markTasksAndFriends();
  markMailAndNotices();
  every(kProfilePollSeconds, [this] {
    showProfile();
    showGiftCodeAnswer();
  });
  every(kMarkerPollSeconds, [this] { markTasksAndFriends(); });
  every(kMarkerPollSeconds, [this] { markMailAndNotices(); });
  return true;
}

void MainMenu::bindEntries() {
  for (const Entry& entry : kEntries) {
    // Capturing the row by reference is sound because kEntries has static storage. The screen is
    // created anew at each tap.
    onEntry(entry.widget, [this, &entry] {
      if (entry.guided == Guided::Yes) menuGuideBtn();
      Node* screen = entry.screen();
      if (entry.opens == Opens::InsteadOfHub) return GameMainScene::switchActiveLayer(screen);
      addChild(screen, entry.opens == Opens::OverAll ? kPurchaseZ : 0);
    });
  }
  onEntry("dybtn_mail", [this] { openMail(); });
  onEntry("dybtn_exchange", [this] {
    addChild(ExchangeCodeTipLayer::create({this, &MainMenu::notifyBuyDiamondEvent}));
  });
  onEntry("dybtn_chat",
          [] { GameMainScene::switchActiveLayer(Screens::chatWindow(), MoneyBar::Hidden); });
  onEntry("dybtn_rotate", [this] { menuEventFold(); });
}

void MainMenu::onEntry(std::string_view name, std::function<void()> open) {
  // Old tips go first, so that a tip shown by the handler itself, such as the one for an empty
  // mailbox, stays up.
  m_layout.onTap(name, [open = std::move(open)] {
    GameMainScene::hideTips();
    open();
  });
}

void MainMenu::openMail() {
  if (MenuMarkers::hasMail(*LogicPlayer::instance())) return addChild(Screens::mail());
  GameMainScene::showTips(uiText("dang_qian_you_xiang_wei_kong"));
}

// The dialog notifies on Cancel too, so only an OK is submitted. The text can be read here because
// the dialog closes after its listener has returned.
void MainMenu::notifyBuyDiamondEvent(Node* sender) {
  const auto* dialog = dynamic_cast<const ExchangeCodeTipLayer*>(sender);
  if (!dialog || dialog->getResult() != ExchangeCodeTipLayer::Result::Ok) return;
  m_giftCodes.submit(dialog->getTextField().text());
}

// Needs no code from the sender: m_giftCodes still holds the id of the code it checked last.
void MainMenu::OnClickGet(Node* sender) {
  if (UITipLayer::isOk(sender)) m_giftCodes.take();
}

void MainMenu::showGiftCodeAnswer() {
  if (Node* gift = m_giftCodes.poll({this, &MainMenu::OnClickGet})) addChild(gift);
}

void MainMenu::offerNovicePacks() {
  const TradeModule& trade = *TradeModule::instance();
  m_layout.setVisible("dyimg_7days", trade.todaysNovicePack().has_value());
  // A day without a pack only hides the picture; the button is disabled and its halo stopped once
  // the packs are over altogether.
  if (!trade.areNovicePacksOver()) return;
  m_layout.setEnabled("dybtn_7days", false);
  m_layout.setVisible("dyimg_texiao_1", false);
  m_layout.get("dyimg_texiao_1").stopActions();
}

void MainMenu::showProfile() {
  const LogicPlayer& player = *LogicPlayer::instance();
  m_layout.setText("dylab_lv", player.BaseLevel);
  m_layout.setText("dylab_name", player.BaseNickName);
  m_layout.setText("vip_lv", player.VipLevel);
  m_layout.setVisible("dyimg_tippoint", ChatInbox::instance()->getIsHavePriNews());
}

void MainMenu::markTasksAndFriends() {
  const bool hasReward = MenuMarkers::hasTaskReward(*LogicPlayer::instance());
  const bool hasRequest = MenuMarkers::hasFriendRequest(*LogicPlayer::instance());
  m_layout.setVisible("dyimg_ptaskpoint", hasReward);
  m_layout.setVisible("dyimg_friendpoint", hasRequest);
  // While the panel is away, this one marker stands in for both the task and the friend marker.
  m_layout.setVisible("dyimg_ptaskpoint_rotate", !m_panelShown && (hasReward || hasRequest));
}

void MainMenu::markMailAndNotices() {
  setMailJumping(MenuMarkers::hasUnreadMail(*LogicPlayer::instance()));
  m_layout.setVisible("dyimg_msgtippoint", !TalkModule::instance()->isExistNewBroadcast());
  m_layout.setVisible("dyimg_ptaskpoint_check",
                      CheckInModule::instance()->staminaSlotToCollect().has_value());
}

void MainMenu::setMailJumping(bool jumping) {
  // Called every second, so an unchanged state returns at once; otherwise the jumping would start
  // over each time.
  if (std::exchange(m_mailJumping, jumping) == jumping) return;
  Widget& button = m_layout.get("dybtn_mail");
  button.stopActions();
  // A jump may have been stopped in mid-air, and jumpBy is relative to where the button is, so
  // without this the button would drift from its place.
  button.setPosition(m_mailHome);
  if (!jumping) return;
  // The delay runs beside the jumps, not before them, and so sets the length of a round: one
  // second with five jumps, then three seconds of rest.
  button.runAction(
      act::forever(act::spawn({act::delay(kMailRoundSeconds),
                               act::jumpBy(kMailJumpSeconds, {}, kMailJumpHeight, kMailJumps)})));
}

// The arrow and the markers come after the fold call because both read m_panelShown, which
// slidePanel sets.
void MainMenu::menuEventFold() {
  m_panelShown ? unfoldFuncs(kFoldSeconds) : foldFuncs(kFoldSeconds);
  Widget& arrow = m_layout.get("dybtn_rotate");
  arrow.stopActions();
  arrow.runAction(act::rotateTo(kFoldSeconds, m_panelShown ? kArrowTurn : 0));
  markTasksAndFriends();
}

void MainMenu::slidePanel(bool shown, float seconds) {
  m_panelShown = shown;
  Widget& panel = m_layout.get("Image_Button_Bg");
  // With a panel 400 wide, the shown place is 400 left of the stage's right edge and the hidden
  // one 400 beyond it.
  const float x = kStageSize.width + (shown ? -panel.size().width : panel.size().width);
  // Ends a slide still under way, so that two quick taps do not leave two moves pulling at the
  // panel.
  panel.stopActions();
  panel.runAction(act::moveTo(seconds, {x, panel.position().y}));
  // The stored value is true while the panel is shown, whatever the key's name suggests; code that
  // reads it back has to keep that sense.
  SaveData::instance()->saveSwitch(SaveKey::kFunctionBarFolded, shown);
}
