#pragma once

#include <functional>

#include "Classes/screens/arena/RankRow.h"

/// One row of the ladder, made from a blank of "jingjirank_element.json". Its challenge button
/// is there only for the places that the player's place can reach.
class CompetitiveRankElement {
 public:
  using Handler = std::function<void(uint32_t playerId)>;

  static CompetitiveRankElement create(RankType type, const SCRankInfoWraper& entry,
                                       const Layout& blank);

  engine::Widget& root() const { return m_row.root(); }
  uint32_t getPlayerID() const { return m_playerId; }
  void setMenuCallBack(Handler challenge) const;
  void setIconCallBack(Handler showCard) const;

 private:
  void attach(std::string_view name, Handler handler) const;

  Layout m_row;
  uint32_t m_playerId = 0;
};
