#pragma once

#include <deque>

#include "cscommon/protocol/Records.h"

/// The battle prizes that the server announced, oldest first, until a battle host takes them.
class PrizeQueue {
 public:
  void push(const PBBattlePrizeWraper& prize) { m_prizes.push_back(prize); }
  /// False when none is waiting; else moves the oldest into `out`.
  bool pop(PBBattlePrizeWraper& out);
  /// Forgets every prize, so that a late one is not taken for the next battle's.
  void clear() { m_prizes.clear(); }
  bool empty() const { return m_prizes.empty(); }

 private:
  std::deque<PBBattlePrizeWraper> m_prizes;
};
