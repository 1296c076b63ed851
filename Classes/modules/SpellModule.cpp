/*
 * Builds requests for exchange codes, activity rewards, spells and hero data, and sends them
 * through `LogicPlayer`. Lists from the caller are fitted into the messages' fixed arrays, with a
 * filler value marking the entries that hold nothing. Only the exchange code has a reply handler
 * bound here.
 */
#include "Classes/modules/SpellModule.h"

#include "Classes/player/LogicPlayer.h"
#include "cscommon/protocol/FixedArray.h"
#include "cscommon/protocol/Requests.h"

namespace {

/// An unused entry of the taken lists.
constexpr int kNoTier = 0;
// Fills the unused places of a spell's servant list. It differs from `kNoTier` because these
// entries are indexes, where 0 can be a real position.
constexpr int kNoServant = -1;

uint16_t send(const auto& request) { return LogicPlayer::instance()->sendGameMsg(request); }

}  // namespace

// Resets the answer first, so that one left from an earlier session is not read as the reply to a
// new code.
ErrorCode SpellModule::initialize() {
  m_exchangeCodeAnswer = kNoAnswer;
  return bindHandlers(&SpellModule::ExchangeCode_return);
}

// One message serves every step of an exchange; `isGet` carries the step's number.
uint16_t SpellModule::requestExchangeCode(int excodeid, CodeStep step) {
  return LogicPlayer::instance()->sendGameMsg(
      CSExchangeCodeWraper{.ExchangeCode = excodeid, .isGet = static_cast<int>(step)});
}

uint16_t SpellModule::requestGetActivityReward(int rewardId) {
  return LogicPlayer::instance()->sendGameMsg(CSActiveLevelUpWraper{.ActivityReward = rewardId});
}

// Both lists travel in one message, each padded on its own, so they may differ in length.
uint16_t SpellModule::requestSendActivityRewardData(const std::vector<int>& competitive,
                                                    const std::vector<int>& consume) {
  CSActivityDataWraper request;
  assignPadded(request.CompetitiveReward, competitive, kNoTier);
  assignPadded(request.ConsumeReward, consume, kNoTier);
  return LogicPlayer::instance()->sendGameMsg(request);
}

uint16_t SpellModule::requestCreateSpell(const std::vector<int>& servantIndexes, int spellId) {
  CSCreateSpellWraper request{.SpellId = spellId};
  assignPadded(request.ServantIdxs, servantIndexes, kNoServant);
  return send(request);
}

uint16_t SpellModule::requestGetOutPotentailPoint() { return send(CSGetOutPotentailPointWraper{}); }

// `values` is read by position: life, ad, df, ap, pf, crt, dg. Missing entries are sent as 0 and
// those past the seventh are ignored, so {10, 20, 30} sends life 10, ad 20, df 30 and 0 for the
// rest. Reordering the list at the caller would silently change which attribute gets which number.
uint16_t SpellModule::requestSaveHeroData(const std::vector<int>& values, int packIndex,
                                          int spellId, int potentialPoint) {
  const auto value = [&](size_t attribute) {
    return attribute < values.size() ? values[attribute] : 0;
  };
  return send(CSSaveHeroDataWraper{.ServantIdx = packIndex,
                                   .SpellId = spellId,
                                   .PotentailPoint = potentialPoint,
                                   .life = value(0),
                                   .ad = value(1),
                                   .df = value(2),
                                   .ap = value(3),
                                   .pf = value(4),
                                   .crt = value(5),
                                   .dg = value(6)});
}
