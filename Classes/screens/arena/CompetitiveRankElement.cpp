/*
 * Builds one ladder row from a cloned blank and ties its taps to a player id. create fills the
 * row, marks the player's own place and enables the challenge button by ArenaRules; the list then
 * sets both handlers through attach.
 */
#include "Classes/screens/arena/CompetitiveRankElement.h"

#include "Classes/player/LogicPlayer.h"
#include "Classes/screens/arena/ArenaRules.h"
#include "Classes/ui/kit/UIUtil.h"

CompetitiveRankElement CompetitiveRankElement::create(RankType type, const SCRankInfoWraper& entry,
                                                      const Layout& blank) {
  const int ownPlace = LogicPlayer::instance()->CompetitiveRankPos;
  CompetitiveRankElement element;
  element.m_row = blank.clone();
  element.m_playerId = RankRow::idOf(entry);
  RankRow::show(element.m_row, type, entry);
  const Layout look = element.m_row.within("dyimg_bg");
  look.setVisible("dyimg_select", entry.RankPos == ownPlace);
  look.setEnabled("dybtn_challenge", ArenaRules::isReachable(ownPlace, entry.RankPos));
  return element;
}

void CompetitiveRankElement::setMenuCallBack(Handler challenge) const {
  attach("dybtn_challenge", std::move(challenge));
}

void CompetitiveRankElement::setIconCallBack(Handler showCard) const {
  attach("dyimg_icon", std::move(showCard));
}

void CompetitiveRankElement::attach(std::string_view name, Handler handler) const {
  engine::Widget& widget = m_row.get(name);
  widget.setTouchable(true);
  widget.setUserData(static_cast<int>(m_playerId));
  // The closure holds its own copies of handler and id, not `this`: the element is returned by
  // value and kept in a growing vector, so its address can change.
  UIUtil::onClick(widget, [handler = std::move(handler), id = m_playerId] { handler(id); });
}
