/*
 * Clones the blank, so that one loaded layout serves many rows, and fills the copy.
 */
#include "Classes/screens/arena/RankElement.h"

RankElement RankElement::create(RankType type, const SCRankInfoWraper& entry, const Layout& blank) {
  RankElement element;
  element.m_row = blank.clone();
  element.m_playerId = RankRow::idOf(entry);
  RankRow::show(element.m_row, type, entry);
  return element;
}
