#include "Classes/modules/SpellModule.h"

#include "Classes/player/LogicPlayer.h"
#include "cscommon/protocol/FixedArray.h"
#include "cscommon/protocol/Requests.h"

namespace {

/// An unused entry of the taken lists.
constexpr int kNoTier = 0;

}  // namespace

ErrorCode SpellModule::initialize() {
  m_exchangeCodeAnswer = kNoAnswer;
  return bindHandlers(&SpellModule::ExchangeCode_return);
}

uint16_t SpellModule::requestExchangeCode(int excodeid, CodeStep step) {
  return LogicPlayer::instance()->sendGameMsg(
      CSExchangeCodeWraper{.ExchangeCode = excodeid, .isGet = static_cast<int>(step)});
}

uint16_t SpellModule::requestGetActivityReward(int rewardId) {
  return LogicPlayer::instance()->sendGameMsg(CSActiveLevelUpWraper{.ActivityReward = rewardId});
}

uint16_t SpellModule::requestSendActivityRewardData(const std::vector<int>& competitive,
                                                    const std::vector<int>& consume) {
  CSActivityDataWraper request;
  assignPadded(request.CompetitiveReward, competitive, kNoTier);
  assignPadded(request.ConsumeReward, consume, kNoTier);
  return LogicPlayer::instance()->sendGameMsg(request);
}
