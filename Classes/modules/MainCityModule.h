#pragma once

#include <cstdint>

#include "Classes/framework/IModule.h"
#include "Classes/modules/PrizeQueue.h"
#include "cscommon/protocol/Replies.h"

/// The city lord's Dan: its level-up and daily prize, and the Dan challenge's cooldown, maps and
/// beaten monsters. It keeps the prizes of the challenge's battles until the battle host takes
/// them.
class MainCityModule : public Module<MainCityModule> {
 public:
  /// The daily prize comes in two parts, each fetched by its own request.
  enum class DanPrize { Coin = 0, Diamond = 1 };

  /// Whether the daily prize is still to take today, pointed out only to a player whom the guide
  /// has shown the lord's page.
  static bool isDanPrizeDue();

  ErrorCode initialize() override { return bindHandlers(&MainCityModule::msgBattlePrize); }

  uint16_t upDanLevel();
  uint16_t fetchDanPrizeCoin();
  uint16_t fetchDanPrizeDiamond();
  uint16_t requestClearDanChallengeCD();
  uint16_t requestDanChallengeSuccess();
  uint16_t requestChallengeReset(int value);
  uint16_t requestChallengeFinishMonster(int16_t monster);

  /// False when no prize is waiting; else moves the oldest into `out`.
  bool popBattlePrize(PBBattlePrizeWraper& out) { return m_prizes.pop(out); }
  /// Forgets the prizes that came too late for their battle.
  void dropBattlePrizes() { m_prizes.clear(); }

 private:
  void msgBattlePrize(const SCNoticeDanChallengePrizeWraper& notice) {
    m_prizes.push(notice.Prize);
  }

  PrizeQueue m_prizes;
};
