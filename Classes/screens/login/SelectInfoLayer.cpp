#include "Classes/screens/login/SelectInfoLayer.h"

#include "Classes/framework/Log.h"
#include "Classes/player/LogicPlayer.h"
#include "Classes/player/PlayerModule.h"
#include "Classes/screens/login/AccountRules.h"
#include "Classes/ui/Screens.h"
#include "Classes/ui/boxes/UITipLayer.h"
#include "Classes/ui/kit/Texts.h"
#include "Classes/ui/root/GameMainScene.h"
#include "cscommon/lookups/RandomNickname.h"
#include "cscommon/lookups/SensitiveWords.h"
#include "cscommon/tables/ServantTables.h"
#include "platform/Analytics.h"

using namespace engine;

namespace {

constexpr float kPollSeconds = 0.3f;
constexpr int kBoxZ = 1000;
constexpr int kCaptainSlot = 4;
constexpr int kFirstServant = 0;
constexpr int kNoServant = -1;

/// A family's `isopen`. Any other value shows the lock and can be chosen all the same.
enum Openness { kClosed = 0, kOpen = 1 };

/// Leaves the player's first servant alone in the active line-up, as its captain.
void changeTeamCaptain(int slot) {
  LogicPlayer::LineUp lineUp;
  lineUp.fill(kNoServant);
  lineUp[slot] = kFirstServant;
  PlayerModule::instance()->setBattleArray(LogicPlayer::instance()->BattleArrayActive, slot,
                                           lineUp);
}

}  // namespace

bool SelectInfoLayer::init() {
  loadLayout("cocosui/createchar.json");
  m_nickname = &m_layout.get<TextField>("dytex_name");
  m_nickname->onEvent([this](TextField::Event) { cutNickname(); });
  m_layout.onTap("dyimg_inputBg", [this] { m_nickname->takeKeyboard(); });
  m_layout.onTap("dybtn_random", [this] { menuRandomName(); });
  m_layout.onTap("dybtn_queding", [this] {
    changeTeamCaptain(kCaptainSlot);
    menuQueDing();
  });
  creatFamilyShow();
  SensitiveWords::instance()->createMaps();
  m_layout.playAnimation("idle");
  every(kPollSeconds, [this] { followRename(); });
  return true;
}

void SelectInfoLayer::creatFamilyShow() {
  for (const familyElement& row : familyTable::instance()->getAllfamilyElement()) {
    const Layout cell = Layout::load("cocosui/charunit.json");
    cell.setImage("dyimg_icon", row.char_icon);
    cell.setVisible("dyimg_lock", row.isopen != kOpen);
    if (row.isopen != kClosed) {
      cell.onTap("dyimg_icon", [this, family = row.family_id] { selectFamily(family); });
    }
    m_layout.list("dylv_char").append(&cell.root());
    m_cells.push_back({cell, row.family_id});
  }
}

void SelectInfoLayer::selectFamily(int family) {
  m_family = family;
  const familyElement& row = familyTable::instance()->getfamilyElement(family);
  m_layout.setImage("dyimg_family", row.name_img);
  m_layout.setText("dylab_familydesc", row.des);
  m_layout.setImage("dyimg_char", row.char_show);
  m_layout.setVisible("dyimg_char", true);
  m_layout.setVisible("empty_crest", false);
  for (const FamilyCell& cell : m_cells) {
    cell.layout.setVisible("dyimg_select", cell.family == family);
  }
}

void SelectInfoLayer::menuRandomName() { m_nickname->setText(randomNickname(m_family)); }

void SelectInfoLayer::cutNickname() { m_nickname->setText(cutToNickname(m_nickname->text())); }

void SelectInfoLayer::menuQueDing() {
  if (m_family == kNoFamily) return showBox("qing_xuan_ze_nin_de_mo_fa_jia_zu");
  const std::string& nickname = m_nickname->text();
  const std::string filtered = SensitiveWords::instance()->dealStrings(nickname);
  Log::debug("name size: {}", nickname.size());
  if (const auto refusal = refusalOfNickname(nickname, filtered)) return showBox(*refusal);

  TDCCAccount::setAccount(std::to_string(LogicPlayer::instance()->BaseId))
      ->setAccountName(nickname);
  PlayerModule::instance()->requestRenameNickName(nickname, m_family);
  m_awaitsRename = true;
}

void SelectInfoLayer::followRename() {
  if (!m_awaitsRename) return;
  const int result = PlayerModule::instance()->popRenameResult();
  if (result == PlayerModule::kRenameAccepted) {
    m_awaitsRename = false;
    GameMainScene::getBackImageNode()->setVisible(true);
    GameMainScene::switchActiveLayer(Screens::hub(), MoneyBar::Shown, Music::PlayMain);
  } else if (result == PlayerModule::kRenameTaken) {
    m_awaitsRename = false;
    showBox("yong_hu_ming_yi_zhu_ce");
  }
}

void SelectInfoLayer::showBox(std::string_view textKey) {
  addChild(UITipLayer::createTip(UITipLayer::Kind::Ok, uiText(textKey)), kBoxZ);
}
