#pragma once

#include "Classes/screens/arena/RankRow.h"

/// One row of a leaderboard, made from a blank of "rank_element.json".
class RankElement {
 public:
  static RankElement create(RankType type, const SCRankInfoWraper& entry, const Layout& blank);

  engine::Widget& root() const { return m_row.root(); }
  uint32_t getPlayerID() const { return m_playerId; }
  void setSelectedState() const { m_row.setVisible("dyimg_select", true); }

 private:
  Layout m_row;
  uint32_t m_playerId = 0;
};
