#include "Classes/screens/login/SetingLayer.h"

#include "Classes/device/SaveData.h"
#include "Classes/device/SoundMgr.h"
#include "Classes/modules/LoginModule.h"
#include "Classes/screens/login/RegisterLayer.h"
#include "Classes/ui/kit/UIUtil.h"

using namespace engine;

namespace {

/// Binding an account changes what is offered while the screen is open.
constexpr float kRefreshSeconds = 1;

bool remembersAccount() {
  const std::string saved = SaveData::instance()->getValue(SaveKey::kRememberAccount);
  return saved.empty() || saved == "true";
}

}  // namespace

bool SetingLayer::init() {
  loadLayout("cocosui/Seting_1.json", TouchPriority::Window);
  m_layout.onTap("dybtn_close", [this] { close(); });
  m_layout.onTap("dybtn_music", [this] { toggleSound(); });
  m_layout.onTap("dybtn_save", [this] { toggleRememberAccount(); });
  m_layout.onTap("dybtn_binding", [this] { bindAccount(); });

  m_layout.setVisible("dybtn_binding", false);
  m_layout.setVisible("dylab_blnding", false);
  updateUI();
  every(kRefreshSeconds, [this] { updateUI(); });
  return true;
}

void SetingLayer::toggleSound() {
  SoundMgr& sound = *SoundMgr::instance();
  sound.getIsPlay() ? sound.stopALL() : sound.playALL();
  updateUI();
}

void SetingLayer::toggleRememberAccount() {
  if (UIUtil::getLandingState() != LandingState::Account) return;
  SaveData::instance()->saveSwitch(SaveKey::kRememberAccount, !remembersAccount());
  UIUtil::setAccountAndPassword();
  updateUI();
}

void SetingLayer::bindAccount() {
  addChild(RegisterLayer::create(nullptr, RegisterLayer::Mode::Bind));
}

void SetingLayer::updateUI() {
  m_layout.get("dybtn_music").setBright(SoundMgr::instance()->getIsPlay());

  const LandingState landing = UIUtil::getLandingState();
  if (landing == LandingState::None) return;
  const bool hasAccount = landing == LandingState::Account;
  for (const auto* name : {"dybtn_save", "dylab_save", "dylab_tip", "dylab_blnding"}) {
    m_layout.setVisible(name, hasAccount);
  }
  m_layout.setVisible("dybtn_binding", !hasAccount);
  m_layout.get("dybtn_save").setBright(remembersAccount());
}
