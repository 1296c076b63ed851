#pragma once

#include <vector>

#include "Classes/modules/RankPages.h"
#include "Classes/screens/arena/RankElement.h"
#include "Classes/ui/kit/LayoutLayer.h"

/// The two top-50 leaderboards, by fight power and by diamonds charged, each opened at the player's
/// own row, and growing by four rows at each pull past its end.
class RankListLayer : public LayoutLayer, public RankPage {
 public:
  static RankListLayer* create() { return engine::create<RankListLayer>(); }
  bool init();

  void setShowAtkRankList(bool show);
  /// A reply replaces the list's entries and rows.
  void fetchInitCostRankList(const SCTop50ListReplyWraper& reply) override;
  void fetchInitAtkRankList(const SCTop50ListReplyWraper& reply) override;

 private:
  struct Board {
    RankType type;
    engine::ListView* list = nullptr;
    std::vector<SCRankInfoWraper> entries;
    std::vector<RankElement> rows;
    int request = 0;
    bool filled = false;
  };

  void fill(Board& board, const SCTop50ListReplyWraper& reply);
  void addRow(Board& board, const SCRankInfoWraper& entry);
  void loadMore(Board& board);
  void ask(Board& board);
  void askAgainIfLost();
  void showOwnValues();
  void close();

  Board m_atk{RankType::FightPower};
  Board m_cost{RankType::Diamonds};
  bool m_atkShown = true;
  Layout m_blankRow;
  engine::Vec2 m_atkCaption;
  engine::Vec2 m_costCaption;
};
