#include "Classes/modules/MainCityModule.h"

#include "Classes/player/LogicPlayer.h"
#include "cscommon/protocol/Requests.h"

namespace {

template <typename Request>
uint16_t send(const Request& request) {
  return LogicPlayer::instance()->sendGameMsg(request);
}

}  // namespace

uint16_t MainCityModule::upDanLevel() { return send(CSDanUpLevelWraper{}); }

uint16_t MainCityModule::fetchDanPrizeCoin() {
  return send(CSDanFetchPrizeWraper{.Type = static_cast<int>(DanPrize::Coin)});
}

uint16_t MainCityModule::fetchDanPrizeDiamond() {
  return send(CSDanFetchPrizeWraper{.Type = static_cast<int>(DanPrize::Diamond)});
}

uint16_t MainCityModule::requestClearDanChallengeCD() {
  return send(CSDanClearChallengeCDWraper{});
}

uint16_t MainCityModule::requestDanChallengeSuccess() {
  return send(CSDanChallengeSuccessWraper{});
}

uint16_t MainCityModule::requestChallengeReset(int value) {
  return send(CSDanChallengeResetWraper{.DanLevel = value});
}

uint16_t MainCityModule::requestChallengeFinishMonster(int16_t monster) {
  return send(CSChallengeFinishMonsterWraper{.Monster = monster});
}
