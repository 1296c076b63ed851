/*
 * Holds one corps's figures and its tick, and writes them into a row layout. The calls build on
 * one another: init loads the layout, initInfo only stores values, and initUI shows what is stored
 * at that moment.
 */
#include "Classes/screens/corps/CorpItemUI.h"

#include "Classes/screens/corps/CorpsLook.h"

CorpItemUI* CorpItemUI::create(const std::string& layout) {
  return engine::create<CorpItemUI>(layout);
}

bool CorpItemUI::init(const std::string& layout) {
  loadLayout(layout);
  return true;
}

void CorpItemUI::initInfo(int64_t id, std::string name, int level, int exp, int coin, int member,
                          int rank) {
  m_corpsId = id;
  m_name = std::move(name);
  m_level = level;
  m_exp = exp;
  m_coin = coin;
  m_member = member;
  m_rank = rank;
}

// From here on a tap on the check box updates m_selected; before this call the tick is bound to no
// widget of the row.
void CorpItemUI::initTipBtn() {
  m_tick.bind(m_layout.get<engine::CheckBox>("dyckb_mycheck"), m_layout.get("dyimg_tip"),
              [this](bool ticked) { m_selected = ticked; });
}

void CorpItemUI::initUI() {
  m_layout.setText("dylab_corpname", m_name);
  m_layout.setText("dylab_corplevel", m_level);
  m_layout.setText("dylab_corpmoney", m_coin);
  m_layout.setText("dylab_corprank", m_rank);
  CorpsLook{.level = m_level, .exp = m_exp, .members = m_member}.show(
      m_layout, "dyimg_corpicon", "dypb_myprogressbar", "dylab_corppeople",
      CorpsLook::Precision::Double);
}

void CorpItemUI::setSelectState(bool selected) {
  // Flag and tick are set together, so isSelected agrees with the picture.
  m_selected = selected;
  m_tick.setTicked(selected);
}
