#pragma once

#include <cstdint>
#include <vector>

#include "Classes/framework/IModule.h"
#include "cscommon/protocol/Replies.h"

/// The command spells' module, which also carries the two-step gift codes and the rewards of the
/// activities. None of the activity requests has a reply: what they give arrives in the player
/// state.
class SpellModule : public Module<SpellModule> {
 public:
  /// No answer to a gift code has come since it was last taken.
  static constexpr int kNoAnswer = -1;
  enum class CodeStep { Check = -1, Take = 1 };

  /// The spell id that a split of potential points sends.
  static constexpr int kNoSpell = -1;
  /// The points that one random split hands out.
  static constexpr int kSplitPoints = 20;
  /// Life, physical attack and defence, magic attack and defence, critical and dodge.
  static constexpr size_t kAttributes = 7;

  ErrorCode initialize() override;

  /// Makes a spell of the first seven servants, by pack index.
  uint16_t requestCreateSpell(const std::vector<int>& servantIndexes, int spellId);
  /// Pays for a random split of a servant's potential points.
  uint16_t requestGetOutPotentailPoint();
  /// Adds the values, in the attributes' order, to the servant's potential, and spends that many
  /// points, or a spell's.
  uint16_t requestSaveHeroData(const std::vector<int>& values, int packIndex, int spellId,
                               int potentialPoint);

  /// Asks whether a code of the tables is good (`Check`), or takes its gift (`Take`).
  uint16_t requestExchangeCode(int excodeid, CodeStep step);
  /// The last answer to a code: 0 good, 1 to 5 why not, or `kNoAnswer`.
  int exchangeCodeAnswer() const { return m_exchangeCodeAnswer; }
  void clearExchangeCodeAnswer() { m_exchangeCodeAnswer = kNoAnswer; }

  /// Takes one reward tier of an activity.
  uint16_t requestGetActivityReward(int rewardId);
  /// Tells the server which ranking and consumption tiers the player has taken.
  uint16_t requestSendActivityRewardData(const std::vector<int>& competitive,
                                         const std::vector<int>& consume);

 private:
  void ExchangeCode_return(const SCExchangeCodeBackWraper& reply) {
    m_exchangeCodeAnswer = reply.isOK;
  }

  int m_exchangeCodeAnswer = kNoAnswer;
};
