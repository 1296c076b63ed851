/*
 * Builds one row from a player's description and keeps a copy of it, with the tick bound to both
 * the checkbox and the row's background. The stamina marks are not set from the description:
 * setInitState hides them, and the screen shows them later.
 */
#include "Classes/screens/friends/FriendWidget.h"

#include "Classes/ui/servant/ServantLook.h"
#include "cscommon/protocol/FixedArray.h"
#include "engine/widgets/CheckBox.h"

FriendWidget FriendWidget::create(const SCPlayerInfoWraper& info) {
  return FriendWidget(Layout::load("cocosui/friendwidget.json"), info);
}

FriendWidget::FriendWidget(Layout layout, const SCPlayerInfoWraper& info)
    : m_layout(std::move(layout)), m_info(info) {
  m_tick.bind(m_layout.get<engine::CheckBox>("dyckb_friend"), m_layout.get("dyimg_bg"));

  const PBPlayerServantCoreWraper captain = elementOr(m_info.Servant, m_info.CaptainIndex);
  // The captain's IdType picks the model, which supplies the name, head and tone, while the stone
  // and the attack come from the captain's own record.
  const ModelElement& model = ServantLook::modelOf(captain.IdType);
  m_layout.setText("dylab_friend_name", m_info.NickName);
  m_layout.setText("dylab_level", m_info.PlayerLevel);
  m_layout.setText("dylab_name", model.NAME);
  m_layout.setImage("dyimg_icon", model.HEAD);
  ServantLook::showRarity(m_layout.image("dyimg_kuang"), m_layout.label("dylab_name"), model.TONE);
  ServantLook::showGem(m_layout.image("dyimg_stone"), captain.Stone);
  m_layout.setText("dylab_atk", captain.Atk);
}

void FriendWidget::setInitState() {
  for (const auto* mark : {"dylab_fetch_tip", "dyimg_fetch", "dylab_yes_give", "dyLab_no_give"}) {
    m_layout.setVisible(mark, false);
  }
  m_layout.setEnabled("dybtn_fetch", false);
  m_layout.setEnabled("dyckb_friend", true);
  m_tick.setTicked(false);
}
