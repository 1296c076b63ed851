/*
 * Shows one of two button sets, chosen once in `init` from the player's VIP level: OK and cancel
 * below the top level, a single closing button at it. The caller supplies the texts afterwards
 * through `setContent`.
 */
#include "Classes/ui/goods/VipTipLayer.h"

#include "Classes/player/LogicPlayer.h"
#include "Classes/ui/Screens.h"
#include "Classes/ui/goods/VipUtill.h"

namespace {

constexpr int kTopUpZ = 10000;

}  // namespace

bool VipTipLayer::init() {
  loadLayout("cocosui/tiplayer.json", TouchPriority::Dialog);
  m_layout.onTap("dybtn_queding", [this] { menuEventOk(); });
  m_layout.onTap("dybtn_queding_1", [this] { close(); });
  m_layout.onTap("dybtn_cancel", [this] { close(); });

  const bool canRise = LogicPlayer::instance()->VipLevel != VipUtill::kTopLevel;
  m_layout.setEnabled("dybtn_queding", canRise);
  m_layout.setEnabled("dybtn_cancel", canRise);
  m_layout.setEnabled("dybtn_queding_1", !canRise);
  return true;
}

void VipTipLayer::setContent(std::string_view message, std::string_view advice) {
  m_layout.setText("dylab_center", message);
  m_layout.setText("dylab_end", advice);
}

void VipTipLayer::menuEventOk() {
  // Added to the dialog's parent, so this comes before `close`, while the dialog still has one.
  parent()->addChild(Screens::topUp(), kTopUpZ);
  close();
}
