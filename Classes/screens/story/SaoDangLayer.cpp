/*
 * Adds the checkpoint's scenery ahead of the inherited victory window, and has that window draw
 * its prizes a little smaller.
 */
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
  scenery->setPosition(kStageCenter);
  addChild(scenery);
  return BattleResultWindow::init(prize, std::move(onQuit), Host::Story);
}

void SaoDangLayer::showPrize(int slot, int id, int count) {
  // An id that is neither an item nor a servant leaves its slot untouched here, scale included.
  if (!Goods::isItemOrServant(id)) return;
  BattleResultWindow::showPrize(slot, id, count);
  m_layout.get(fmt::format("dyimg_prize_{}", slot)).setScale(kPrizeScale);
}
