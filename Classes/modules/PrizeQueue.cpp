/*
 * Takes prizes from the front, moving each out before its slot is dropped.
 */
#include "Classes/modules/PrizeQueue.h"

#include <utility>

bool PrizeQueue::pop(PBBattlePrizeWraper& out) {
  if (m_prizes.empty()) return false;
  out = std::move(m_prizes.front());
  m_prizes.pop_front();
  return true;
}
