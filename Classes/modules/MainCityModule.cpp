/*
 * Turns the Dan actions of the city into server requests and decides whether the daily prize
 * should be pointed out. The requests carry no local state: each returns what `sendGameMsg` gives,
 * and none changes the player's data here. `isDanPrizeDue` reads the player's data, the guide
 * table and the guide's progress afresh on each call.
 */
#include "Classes/modules/MainCityModule.h"

#include <algorithm>

#include "Classes/player/LogicPlayer.h"
#include "Classes/player/PlayerModule.h"
#include "cscommon/protocol/Requests.h"
#include "cscommon/tables/GeneralTables.h"

namespace {

template <typename Request>
uint16_t send(const Request& request) {
  return LogicPlayer::instance()->sendGameMsg(request);
}

}  // namespace

// The day check comes first, so the guide table is walked only while the coin part is untaken
// today; the diamond part is not looked at. Within a row, the page name is compared before the
// guide step is queried, and one finished row is enough.
bool MainCityModule::isDanPrizeDue() {
  const auto showedLordPage = [](const NewGuideElement& row) {
    return row.TRIGGERPARA == "chengzhu_1.json" &&
           PlayerModule::instance()->requestIsGuideStepFinish(row.RESULTPARA5, row.RESULTPARA6);
  };
  const LogicPlayer& player = *LogicPlayer::instance();
  return !player.isSameDay(player.DanPrizeCoinFetchTime) &&
         std::ranges::any_of(NewGuideTable::instance()->getAllNewGuideElement(), showedLordPage);
}

uint16_t MainCityModule::upDanLevel() { return send(CSDanUpLevelWraper{}); }

// The enum's number goes on the wire, 0 here and 1 for diamonds, so renumbering `DanPrize` changes
// the message.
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
