/*
 * Shows a checkpoint row whose buttons depend on two conditions, being playable and being
 * selected. A new row is neither, and changing whether it is playable also deselects it, so
 * selection has to be set afterwards.
 */
#include "Classes/screens/story/CheckPointItem.h"

#include "Classes/ui/kit/UIUtil.h"
#include "cscommon/tables/WorldTables.h"
#include "engine/Actions.h"

using namespace engine;

namespace {

constexpr float kPulseSeconds = 0.75f;

}  // namespace

bool CheckPointItem::init(int checkpointId) {
  loadLayout("cocosui/jiaowai_5.json");

  const CheckpointElement& row = CheckpointTable::instance()->getCheckpointElement(checkpointId);
  m_layout.setImage("dyimg_bg", row.LITTLESCENCE);
  m_layout.setText("dylab_sence_name", row.NAME);
  setSelectedState(false);
  return true;
}

void CheckPointItem::setChallengeState(bool playable) {
  m_playable = playable;
  UIUtil::setShaderType(&background(), playable ? MyShaderType::Normal : MyShaderType::Grey);
  setSelectedState(false);
}

void CheckPointItem::setSelectedState(bool selected) {
  getTiaoZhanBt().setEnabled(selected && m_playable);
  getSaoDangBt().setEnabled(selected && m_playable);

  Widget& mark = m_layout.get("dyimg_selected");
  // Stopping the old pulse keeps repeated selections from running several at once.
  mark.stopActions();
  mark.setVisible(selected);
  if (!selected) return;
  // The last pulse may have stopped half faded, so the mark starts again from full opacity. One
  // round takes 1.5 seconds.
  mark.setOpacity(255);
  mark.runAction(
      act::forever(act::sequence({act::fadeOut(kPulseSeconds), act::fadeIn(kPulseSeconds)})));
}
