/*
 * Runs the two waits of a store purchase, which are independent of each other. One is a cover hung
 * over the active screen; the other is a state and request number kept in the single shared
 * instance, and starting that one does not touch the cover.
 */
#include "Classes/screens/shop/Purchase.h"

#include "Classes/ui/kit/Layout.h"
#include "Classes/ui/kit/StackedGroup.h"
#include "Classes/ui/kit/TouchPriority.h"
#include "Classes/ui/root/GameMainScene.h"
#include "engine/armature/Armature.h"

using namespace engine;

namespace {

constexpr int kOverlayZ = 100;
constexpr int kSpinnerZ = 10000;

}  // namespace

Purchase* Purchase::instance() {
  static Purchase purchase;
  return &purchase;
}

void Purchase::waitForAppleStore() {
  // Taking down an earlier cover first means repeated calls never stack two of them.
  removeWaitAppStore();
  const Node* screen = GameMainScene::getActiveLayer();
  if (!screen || !screen->parent()) return;

  Armature* spinner = Armature::create("cocosui/loading.ExportJson", "loading");
  spinner->play(0);
  spinner->setPosition(kStageCenter);
  const Layout cover = Layout::load("cocosui/purchasewait_1.json");
  cover.root().addChild(spinner, kSpinnerZ);

  m_overlay = StackedGroup::create(TouchPriority::Lookout);
  m_overlay->addChild(&cover.root());
  screen->parent()->addChild(m_overlay, kOverlayZ);
}

void Purchase::removeWaitAppStore() {
  if (m_overlay) m_overlay->removeFromParent();
  // Clearing the pointer makes a second call do nothing.
  m_overlay = nullptr;
}

void Purchase::waitForMyServer(int requestId) {
  setPurchaseState(PurchaseState::WaitingForServer);
  setRequestID(requestId);
}
