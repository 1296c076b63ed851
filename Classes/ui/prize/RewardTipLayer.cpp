/*
 * Fits the reward box to its kind: a single reward has its picture moved to a fixed x and the
 * other disabled, while Both leaves the layout as loaded.
 */
#include "Classes/ui/prize/RewardTipLayer.h"

namespace {

constexpr float kSingleRewardX = 500;

}  // namespace

bool RewardTipLayer::init(Kind kind, CallbackListener listener) {
  m_listener = std::move(listener);
  loadLayout("cocosui/chengzhu_2.json", TouchPriority::Dialog);
  if (kind == Kind::Coins) showOnly("dyimg_coin", "dyimg_diamond");
  if (kind == Kind::Diamonds) showOnly("dyimg_diamond", "dyimg_coin");
  m_layout.onTap("dybtn_fetch", [this] { take(); });
  isSetVisible();
  return true;
}

void RewardTipLayer::showOnly(std::string_view shown, std::string_view dropped) {
  m_layout.get(shown).setX(kSingleRewardX);
  m_layout.setEnabled(dropped, false);
}

void RewardTipLayer::take() {
  m_listener.doNotify(this);
  // The parent is looked up before close(), while this layer still hangs under it.
  if (auto* screen = dynamic_cast<UIBaseGuideLayer*>(parent())) screen->isSetVisible();
  close();
}
