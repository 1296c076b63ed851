/*
 * Puts a waiting panel with an endlessly present spinner over a screen's root.
 */
#include "Classes/ui/boxes/BusyOverlay.h"

#include "Classes/ui/kit/Layout.h"
#include "engine/armature/Armature.h"

using namespace engine;

namespace {

constexpr int kOverlayZ = 10000;

}  // namespace

BusyOverlay* BusyOverlay::createOn(Widget& root) {
  Armature* spinner = Armature::create("cocosui/loading.ExportJson", "loading");
  spinner->setPosition(kStageCenter);
  spinner->play(0);

  auto* overlay = make<BusyOverlay>();
  overlay->addChild(&Layout::load("cocosui/purchasewait_1.json").root());
  overlay->addChild(spinner);
  // The overlay starts disabled, so the screen stays usable until its owner enables the overlay
  // around a wait.
  overlay->setEnabled(false);
  root.addChild(overlay, kOverlayZ);
  return overlay;
}
