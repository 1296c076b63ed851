#pragma once

#include <vector>

#include "Classes/ui/kit/LayoutLayer.h"

/// One cell of the slot machine: a prize with its count, or the empty mark; and the light.
class TigerAwardWidget {
 public:
  enum class PrizeState { Empty = 1, Prize = 2 };

  explicit TigerAwardWidget(const Layout& panel) : m_panel(panel) {}
  static TigerAwardWidget create(const Layout& panel) { return TigerAwardWidget(panel); }

  /// 0 is the empty cell.
  void reset(int prizeId);
  void setPrizeState(PrizeState state);
  void setSelectState(bool lit);
  int getAwardId() const { return m_prizeId; }

 private:
  Layout m_panel;
  int m_prizeId = 0;
};

/// The slot machine of a random map: eight cells, a light that runs round them and stops on one,
/// whose prize the player wins.
class TigerAwardLayer : public LayoutLayer {
 public:
  static constexpr float kFastStep = 0.1f;
  static constexpr float kSlowStep = 0.2f;
  static constexpr float kResultSeconds = 1;
  static constexpr float kCloseSeconds = 2;

  static TigerAwardLayer* create() { return engine::create<TigerAwardLayer>(); }
  bool init();

  const std::vector<TigerAwardWidget>& cells() const { return m_cells; }
  int target() const { return m_target; }
  /// The prize the light stopped on; -1 until it has.
  int wonPrize() const { return m_wonPrize; }

 private:
  void initPrizeState();
  void extract();
  void updateSelectAnimation();
  void showTip();

  std::vector<TigerAwardWidget> m_cells;
  int m_target = 0;
  int m_step = 0;
  int m_wonPrize = -1;
  engine::TimerId m_stepTimer = engine::TimerId::None;
};
