#include "Classes/screens/servant/ServantUpLevelTipLayer.h"

#include "Classes/device/SoundMgr.h"
#include "Classes/player/LogicPlayer.h"
#include "Classes/screens/servant/ServantUpLevelUILayer.h"
#include "Classes/ui/kit/Texts.h"
#include "cscommon/servant/ServantUtil.h"

namespace {

std::string plus(int64_t value) { return '+' + std::to_string(value); }

}  // namespace

bool ServantUpLevelTipLayer::init(int target, Mode mode, const ServantUpLevelUILayer& owner,
                                  int lifeBefore, int attackBefore) {
  SoundMgr::instance()->playEffect("sound/levelup00.mp3");
  loadLayout("cocosui/servantupleveltiplayer.json", TouchPriority::Window);
  const PBPlayerServantCoreWraper record = LogicPlayer::instance()->getServantPack(target);
  m_layout.setText("dylab_addexp", plus(owner.getTotalAddExp()));
  m_layout.bar("dypb_exp")
      .setPercent(static_cast<int>(
          percentOf(record.CurLevelExp, ServantUtil::getLevelUpExp(record.IdType, record.Level))));
  m_layout.setVisible("dypan_upgrade", mode == Mode::LevelUp);
  if (mode == Mode::LevelUp) {
    m_layout.setText("dylab_addlife", plus(record.Life - lifeBefore));
    m_layout.setText("dylab_addattack", plus(record.Atk - attackBefore));
  }
  m_layout.onTap("dybtn_queding", [this] {
    m_open = false;
    setVisible(false);
  });
  return true;
}
