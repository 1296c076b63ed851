/*
 * Declares a list row that keeps its corps's values apart from their display, so a caller stores
 * them first and shows them afterwards.
 */
#pragma once

#include <cstdint>
#include <string>

#include "Classes/ui/kit/LayoutPanel.h"
#include "Classes/ui/widgets/TickableRow.h"

/// A row of the corps browser: one corps, which the player may tick.
class CorpItemUI : public LayoutPanel {
 public:
  static CorpItemUI* create(const std::string& layout);
  bool init(const std::string& layout);

  void initInfo(int64_t id, std::string name, int level, int exp, int coin, int member, int rank);
  void initTipBtn();
  void initUI();

  bool isSelected() const { return m_selected; }
  void setSelectState(bool selected);
  int64_t getCorpID() const { return m_corpsId; }
  void setCorpID(int64_t id) { m_corpsId = id; }

 private:
  // Stays -1 until initInfo or setCorpID gives the row a corps.
  int64_t m_corpsId = -1;
  std::string m_name;
  int m_level = 0;
  int m_exp = 0;
  int m_coin = 0;
  int m_member = 0;
  int m_rank = 0;
  // Written by the player's tap as well as by setSelectState.
  bool m_selected = false;
  TickableRow m_tick;
};
