#pragma once

#include <vector>

#include "Classes/ui/kit/LayoutLayer.h"
#include "Classes/ui/widgets/PagedGrid.h"

/// The panel over the ladder on which ladder score buys the exchange's items.
class CompetitiveScoreExchangeLayer : public LayoutLayer {
 public:
  static CompetitiveScoreExchangeLayer* create() {
    return engine::create<CompetitiveScoreExchangeLayer>();
  }
  bool init();

 private:
  PagedGrid::Cell createShow(int changeId);
  void loadRes();
  void selected(int changeId);
  void menuExchangeEvent();
  void menuCloseEvent() { close(); }

  /// 0 until a row is chosen.
  int m_changeId = 0;
  std::vector<int> m_ids;
  std::vector<Layout> m_rows;
  Layout m_blankRow;
  PagedGrid m_grid;
};
