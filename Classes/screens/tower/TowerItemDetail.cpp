/*
 * Prepares a tower row; the layout must load first, because the calls after it look up widgets in
 * it.
 */
#include "Classes/screens/tower/TowerItemDetail.h"

void TowerItemDetail::loadRow(std::string_view file, int index, int resetsLeft) {
  loadLayout(file);
  m_index = index;
  getResetBtn().setTouchable(true);
  getResetBtn().setUserData(index);
  getEnterBtn().setUserData(index);
  setResetTimes(resetsLeft);
  getLock().setVisible(false);
}
