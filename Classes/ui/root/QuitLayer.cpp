/*
 * Keeps one tip banner and one level-up panel as children and answers the back key. The panel lies
 * just below the banner, so a tip stays readable over it.
 */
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
  setName("QuitLayer");
  return true;
}

void QuitLayer::showTips(std::string_view text) {
  // Takes the old banner down with its running delay; the new one gets its own.
  hideTips();
  m_banner.emplace().setText(text);
  Widget& banner = m_banner->root();
  addChild(&banner, kBannerZ);
  banner.runAction(act::sequence({act::delay(kBannerSeconds), act::removeSelf()}));
}

void QuitLayer::hideTips() {
  // After its two seconds the root has left the tree by itself, but m_banner still holds it until
  // here.
  if (m_banner) m_banner->root().removeFromParent();
  m_banner.reset();
}

void QuitLayer::showUpLevelTips() {
  // A panel that was closed has no parent or is gone, so a new one is made.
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
