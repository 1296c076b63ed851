/*
 * Lists the candidates for an advance, one cell each; a tap hands that servant to the listener and
 * then closes, while cancel closes without a call.
 */
#include "Classes/screens/servant/HeroMaterialLayer.h"

#include "Classes/screens/servant/HeroMaterialItem.h"
#include "Classes/ui/Screens.h"
#include "Classes/ui/root/GameMainScene.h"

bool HeroMaterialLayer::init(std::span<const servantInfo> candidates, Listener onChosen) {
  m_onChosen = std::move(onChosen);
  loadLayout("cocosui/materiallist.json", TouchPriority::Window);
  m_layout.onTap("dybtn_cancel", [this] { close(); });
  m_layout.setVisible("no_twin", candidates.empty());

  engine::ListView& list = m_layout.list("dylv_mylist");
  for (const servantInfo& candidate : candidates) {
    // The servant is captured by value, as the span does not own its entries and they may be gone
    // by the time of the tap.
    list.append(HeroMaterialItem::create(candidate.servant, [this, servant = candidate.servant] {
      m_onChosen(servant);
      close();
    }));
  }
  return true;
}

void HeroMaterialLayer::closeToMainMap() { GameMainScene::switchActiveLayer(Screens::hub()); }
