#include "Classes/screens/story/SaoDangLayer.h"

#include <fmt/core.h>

#include "Classes/ui/goods/Goods.h"
#include "cscommon/tables/WorldTables.h"

using namespace engine;

namespace {

constexpr float kPrizeScale = 0.9f;

}  // namespace

bool SaoDangLayer::init(const CheckpointElement& checkpoint, const PBBattlePrizeWraper& prize,
                        OnQuit onQuit) {
  ImageView* scenery = ImageView::create(checkpoint.SCENCE);
  scenery->setPosition({kStageSize.width / 2, kStageSize.height / 2});
  addChild(scenery);
  return BattleResultWindow::init(prize, std::move(onQuit));
}

void SaoDangLayer::showPrize(int slot, int id, int count) {
  if (!Goods::isItem(id) && !Goods::isServant(id)) return;
  BattleResultWindow::showPrize(slot, id, count);
  m_layout.get(fmt::format("dyimg_prize_{}", slot)).setScale(kPrizeScale);
}
