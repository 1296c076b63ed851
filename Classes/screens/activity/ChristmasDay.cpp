/*
 * Fills the cell of one day with its reward and state.
 */
#include "Classes/screens/activity/ChristmasDay.h"

void ChristmasDay::showReward(std::string_view icon, int count) const {
  m_cell.setImage("fir_reward_icon", icon);
  m_cell.setText("fir_reward_num", count);
}

// Taken shows the seal with the dark cover, CanTake the check mark alone, and Overdue the cover
// alone.
void ChristmasDay::showState(State state) const {
  m_cell.setVisible("fir_seal", state == State::Taken);
  m_cell.setVisible("fir_check", state == State::CanTake);
  m_cell.setVisible("fir_black", state != State::CanTake);
}
