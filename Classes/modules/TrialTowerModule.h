#pragma once

#include <cstdint>

#include "Classes/framework/IModule.h"
#include "Classes/modules/PrizeQueue.h"
#include "cscommon/protocol/Replies.h"

/// The trial tower's requests, and the prizes of every tile-map battle but the Dan challenge's.
class TrialTowerModule : public Module<TrialTowerModule> {
 public:
  ErrorCode initialize() override { return bindHandlers(&TrialTowerModule::msgBattlePrize); }

  /// The request's number, 1 to 65535.
  uint16_t requestResetTrialTower(int16_t tower);
  uint16_t requestFinishTrialTowerMonster(int tower, int level, int monster);
  /// Tells that the last-fought tower's level has nothing left.
  uint16_t requestFinishTrialTowerTower(int towerId);

  /// False when no prize is waiting; else moves the oldest into `out`.
  bool popBattlePrize(PBBattlePrizeWraper& out) { return m_prizes.pop(out); }
  /// Forgets the prizes that came too late for their battle.
  void dropBattlePrizes() { m_prizes.clear(); }

 private:
  void msgBattlePrize(const SCNoticeTrialTowerPrizeWraper& notice) { m_prizes.push(notice.Prize); }

  PrizeQueue m_prizes;
};
