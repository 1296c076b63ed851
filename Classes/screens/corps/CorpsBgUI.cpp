/*
 * Lets a player without a corps browse the server's corps, ask to join a ticked one, or found a
 * new one under a typed name. The list runs on a timer: askForPage sends a request, updateList
 * polls until it is answered, and addPage turns the heads into rows; bouncing at the bottom asks
 * for the next page. Founding passes the level and diamond checks first, then the name panel, then
 * the request, whose answer leads to the member screen. Rows and their containers sit in two
 * vectors that must keep the same order and length.
 */
#include "Classes/screens/corps/CorpsBgUI.h"

#include <algorithm>

#include "Classes/modules/CorpsModule.h"
#include "Classes/player/LogicPlayer.h"
#include "Classes/screens/corps/CorpMemberUI.h"
#include "Classes/screens/corps/CorpsRules.h"
#include "Classes/ui/Screens.h"
#include "Classes/ui/boxes/UITipLayer.h"
#include "Classes/ui/kit/Answer.h"
#include "Classes/ui/kit/Texts.h"
#include "Classes/ui/root/GameMainScene.h"
#include "Classes/ui/root/WaitRequestLayer.h"
#include "cscommon/lookups/TableUtil.h"
#include "cscommon/tables/GeneralTables.h"
#include "cscommon/tables/PlayerTables.h"
#include "engine/Actions.h"

using namespace engine;

namespace {

constexpr float kPollSeconds = 0.2f;
/// A page that has not come by then is given up.
constexpr float kPageGiveUpSeconds = 180;
constexpr Size kRowSize{792, 154};
constexpr int kBoxZ = 100000;
constexpr int kNamePanelZ = 1000;
constexpr float kBlinkSeconds = 10;
constexpr int kBlinks = 30;

CorpsModule& corps() { return *CorpsModule::instance(); }
LogicPlayer& player() { return *LogicPlayer::instance(); }

// A CorpsId of -1 means no corps, here as in the heads that addPage skips.
bool isInCorps() { return player().CorpsId != -1; }

}  // namespace

bool CorpsBgUI::init() {
  loadLayout("cocosui/juntuan_chuangjian.json");
  m_requiredLevel =
      FunctionopenTable::instance()->getFunctionopenElement("jun_tuan_kai_qi").CONDITIONS;
  m_price = TableUtil::getOptionalConfig(Option::CorpsFoundingPrice);
  m_layout.setText("dylab_level", m_requiredLevel);
  m_layout.setText("dylab_diamond", m_price);

  m_layout.onTap("dybtn_join", [this] { join(); });
  m_layout.onTap("dybtn_create", [this] { found(); });
  m_layout.onTap("dybtn_close", [] { GameMainScene::switchActiveLayer(Screens::hub()); });

  m_corpsCount = player().CorpsNum;
  // The count is read once, so the number of pages stays fixed while the screen is open: 11 corps
  // at 5 a page give 3.
  m_pageCount = CorpsRules::pageCount(m_corpsCount, CorpsRules::kCorpsPerPage);
  m_list = &m_layout.list("dylv_mylistview");
  m_list->onScroll([this](ScrollEvent event) { onListScroll(event); });

  // Without pages no request goes out and no timer starts. m_page then stays 0, which also makes
  // onListScroll ignore a bounce.
  if (m_pageCount > 0) {
    askForPage();
    every(kPollSeconds, [this](float seconds) { updateList(seconds); });
  }
  return true;
}

void CorpsBgUI::askForPage() {
  m_pageRequest = corps().requestCorpsHeadInfo(m_page);
  m_listState = ListState::Waiting;
  m_listTimer = 0;
}

// Runs every 0.2 seconds. Waiting ends in Shown when a page arrives, or in Idle when there is
// nothing more to show or the time is up; Shown lasts until the next poll.
void CorpsBgUI::updateList(float seconds) {
  if (m_listState == ListState::Shown) {
    m_listState = ListState::Idle;
    return;
  }
  if (m_listState != ListState::Waiting) return;
  m_listTimer += seconds;
  // m_page counts the pages already added and is also the index of the next one. After 3 of 3
  // pages it is 3, so a further bounce at the bottom ends here and adds no rows.
  if (m_page >= m_pageCount) {
    m_listState = ListState::Idle;
    return;
  }
  // The cache may still hold the page from an earlier visit: only the answer counts.
  const bool answered = !WaitRequestLayer::isRequestInProcess(m_pageRequest);
  // Until the answer is in, an empty vector stands for the page, so cached heads cannot be added
  // early.
  const std::vector<PBCorpsDataBaseWraper> heads =
      answered ? corps().getCorpsDataBase(m_page) : std::vector<PBCorpsDataBaseWraper>{};
  if (!heads.empty()) {
    addPage(heads);
  } else if (answerOf(m_pageRequest) == Answer::ReplyLost) {
    // A cut link took the page after the server had sent it: it is asked for again.
    askForPage();
  } else if (m_listTimer >= kPageGiveUpSeconds) {
    // An answered page without heads also ends here, since it keeps waiting until the time is up.
    // A repeated request sets the timer back to 0, so the limit counts from the latest request.
    m_listState = ListState::Idle;
    m_listTimer = 0;
  }
}

void CorpsBgUI::addPage(const std::vector<PBCorpsDataBaseWraper>& heads) {
  for (const PBCorpsDataBaseWraper& head : heads) {
    if (head.CorpsId == -1) continue;
    CorpItemUI* row = CorpItemUI::create("cocosui/juntuan_jiaru_liebiao.json");
    row->initInfo(head.CorpsId, head.Name, head.Level, head.Exp, head.Coin, head.Member, head.Rank);
    row->initTipBtn();
    row->initUI();
    Panel* container = Panel::create(kRowSize);
    // Centres the row across its container: a row 700 wide would start at 46 of the 792.
    row->setPosition({(kRowSize.width - row->size().width) / 2, 0});
    container->addChild(row);
    m_list->append(container);
    // Both vectors grow together; join uses a row's place to find its container.
    m_rows.emplace_back(row);
    m_containers.emplace_back(container);
  }
  ++m_page;
  m_listState = ListState::Shown;
}

void CorpsBgUI::onListScroll(ScrollEvent event) {
  // Until the first page is in, a bounce asks for nothing, as init has already sent that request.
  if (event != ScrollEvent::BounceBottom || m_page == 0) return;
  askForPage();
}

void CorpsBgUI::join() {
  Widget& button = m_layout.get("dybtn_join");
  // Blocks a second tap while this one is handled. No branch returns early, so the button is
  // always released at the end.
  button.setTouchable(false);
  // The null check passes over the places that earlier joins emptied. If several rows were ticked,
  // the first in list order would count.
  const auto chosen = std::ranges::find_if(
      m_rows, [](const Ref<CorpItemUI>& row) { return row != nullptr && row->isSelected(); });
  if (chosen == m_rows.end()) {
    GameMainScene::showTips(uiText("nin_dang_qian_wei_xuan_zhong_ren_he_jun_tuan"));
  } else if (corps().requestCorpsJoin((*chosen)->getCorpID()) != CorpsModule::kRefused) {
    // The place is emptied, not erased, so the later rows still match their containers. A refused
    // request leaves the row in the list.
    const size_t place = static_cast<size_t>(chosen - m_rows.begin());
    m_containers[place]->removeFromParent();
    m_containers[place] = nullptr;
    *chosen = nullptr;
    GameMainScene::showTips(uiText("shen_qing_yi_ti_jiao"));
  }
  button.setTouchable(true);
}

// The box lies above the name panel, whose order is 1000 against 100000 here.
void CorpsBgUI::showBox(std::string_view text) {
  addChild(UITipLayer::createTip(UITipLayer::Kind::Ok, text), kBoxZ);
}

void CorpsBgUI::found() {
  std::string refusal;
  // The refusal text comes from the table row of the required level, and stays empty if no row has
  // that level.
  for (const PlayerLvUpElement& row : PlayerLvUpTable::instance()->getAllPlayerLvUpElement()) {
    if (row.LV == m_requiredLevel) refusal = row.TEXT3;
  }
  if (player().BaseLevel < m_requiredLevel) return showBox(refusal);
  if (player().MoneyDiamond < m_price) return showBox(uiText("suo_xv_zuan_shi_bu_zu"));
  openNamePanel();
}

void CorpsBgUI::openNamePanel() {
  // One panel at a time. Cancelling resets m_namePanel, which lets the next tap open it again.
  if (m_namePanel) return;
  m_namePanel = addLayout("cocosui/juntuan_shurukuang.json", TouchPriority::Dialog, kNamePanelZ);
  m_field = &m_namePanel.get<TextField>("dytex_field");
  m_field->setCaretShown(false);
  m_field->onEvent([this](TextField::Event event) { onFieldEvent(event); });

  // This picture takes the place of the field's own caret. As a child of the field it is placed in
  // the field's coordinates and goes when the field goes.
  m_cursor = ImageView::create("chat/inputpos.png");
  m_cursor->setAnchor({0, 0.5f});
  m_cursor->setPosition({m_field->textLeft(), 0});
  m_cursor->setVisible(false);
  m_field->addChild(m_cursor);

  onPaidTap(m_namePanel, "dybtn_sure", [this] { return confirmName(); });
  m_namePanel.onTap("dybtn_cancel", [this] {
    // The root is needed to reach its parent, so the layout is cleared after the removal. The
    // field and cursor belonged to the panel, hence the two null pointers.
    m_namePanel.root().parent()->removeFromParent();
    m_namePanel = {};
    m_field = nullptr;
    m_cursor = nullptr;
  });
}

void CorpsBgUI::onFieldEvent(TextField::Event event) {
  // A blink still running would go on changing the visibility, and a second one would run on top
  // of it.
  m_cursor->stopActions();
  if (event == TextField::Event::LostKeyboard) {
    m_cursor->setVisible(false);
    return;
  }
  // Gaining the keyboard leaves the text as it was, so the cursor keeps its last place. After
  // other events it moves to the end of the text, with the width cut to whole units.
  if (event != TextField::Event::GotKeyboard) {
    const auto width = static_cast<int>(m_field->contentWidth());
    m_cursor->setX(m_field->textLeft() + static_cast<float>(width));
  }
  m_cursor->setVisible(true);
  // 30 blinks in 10 seconds make three a second; each further edit starts them anew.
  m_cursor->runAction(act::blink(kBlinkSeconds, kBlinks));
}

int CorpsBgUI::confirmName() {
  // Founded already, by a reply that this screen did not see: the player state says so.
  if (isInCorps()) {
    GameMainScene::switchActiveLayer(CorpMemberUI::create());
    return 0;
  }
  const std::string name = m_field->text();
  if (name.empty() || CorpsRules::hasBlank(name)) {
    showBox(uiText("jun_tuan_ming_cheng_bu_neng_wei_kong"));
    return 0;
  }
  const int sent = corps().requestCorpsCreate(name);
  // The result is read when the answer to this request is in, not straight after sending.
  whenAnswered(sent, [this] { answerCreation(); });
  return sent;
}

void CorpsBgUI::answerCreation() {
  switch (corps().getCreateResult()) {
    case CorpsModule::kNameTaken: showBox(uiText("jun_tuan_ming_cheng_chong_fu")); break;
    case CorpsModule::kFounded: GameMainScene::switchActiveLayer(CorpMemberUI::create()); break;
    default:
      // No result came, as when a cut link took it: the synced corps tells whether it was founded.
      if (isInCorps()) GameMainScene::switchActiveLayer(CorpMemberUI::create());
      break;
  }
}
