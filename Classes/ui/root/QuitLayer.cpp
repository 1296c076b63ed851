#include "Classes/ui/root/QuitLayer.h"

#include "Classes/modules/UCSdkCallback.h"
#include "Classes/ui/boxes/UITipLayer.h"
#include "Classes/ui/root/LevelUpPanel.h"
#include "engine/Actions.h"
#include "engine/Director.h"
#include "platform/CUCGameSdk.h"

using namespace engine;

namespace {

constexpr int kLevelUpZ = 100;
constexpr int kBannerZ = 101;
constexpr float kBannerSeconds = 2;

}  // namespace

bool QuitLayer::init() {
  addChild(&m_banner.root(), kBannerZ);
  hideTips();
  return true;
}

void QuitLayer::showTips(std::string_view text) {
  m_banner.setText(text);
  Widget& banner = m_banner.root();
  banner.setVisible(true);
  banner.stopActions();
  banner.runAction(act::sequence({act::delay(kBannerSeconds), act::hide()}));
}

void QuitLayer::hideTips() {
  m_banner.root().setVisible(false);
  m_banner.root().stopActions();
}

void QuitLayer::showUpLevelTips() {
  if (m_levelUpPanel && m_levelUpPanel->parent()) return;
  m_levelUpPanel = LevelUpPanel::create();
  addChild(m_levelUpPanel, kLevelUpZ);
}

void QuitLayer::notifyQuitEvent(Node* sender) {
  if (UITipLayer::isOk(sender)) Director::instance()->end();
}

bool QuitLayer::onBackKey() {
  ucgamesdk::CUCGameSdk::exitSDK(UCSdkCallback::exit_callback);
  return true;
}
