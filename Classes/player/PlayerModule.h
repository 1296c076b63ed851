#pragma once

#include <deque>
#include <memory>
#include <span>
#include <string_view>

#include "Classes/framework/IModule.h"
#include "Classes/player/ReceiptScreen.h"
#include "cscommon/protocol/Replies.h"

namespace engine {
class Node;
}

/// Applies the sync stream to `LogicPlayer`, and has the requests and notices that are about the
/// player rather than one feature.
///
/// A request changes the local state at once, makes the player wait for the answer and returns its
/// number, or `kNotSent`.
class PlayerModule : public Module<PlayerModule> {
 public:
  /// The server's verdict on a nickname.
  enum RenameResult { kRenameUnanswered = 0, kRenameAccepted = 1, kRenameTaken = 2 };

  static constexpr uint16_t kNotSent = 0;
  static constexpr int64_t kNoAssist = -1;

  ErrorCode initialize() override;

  /// Applies one frame of the sync stream. After a failure, what came before it stays applied.
  ErrorCode msgSyncData(std::string_view body);

  // Line-ups. The lists are padded with -1, or cut, to 10 servants and 4 runes.

  uint16_t setBattleArray(int group, int captain, std::span<const int> slots);
  uint16_t setBattleRune(int group, std::span<const int> runes);
  /// Only tells the server; screens call `LogicPlayer::setActiveBattleArray`.
  uint16_t setActiveBattleArray(int group);

  // The story. Star 0 stands for the first checkpoint of the chapter before, at star 1.

  /// These two send the assist's whole 64-bit id, or `kNoAssist`.
  uint16_t requestMainTaskFinish(int chapter, int section, int star, int64_t assistPlayer);
  uint16_t requestMainTaskSweep(int chapter, int section, int star, int64_t assistPlayer);
  /// Sent only while the player has prizes left today.
  uint16_t requestFetMainTaskPrize();
  /// Takes the oldest checkpoint prize that has not been shown yet.
  bool popMainTaskPrize(PBBattlePrizeWraper& prize);
  /// Forgets the prizes that no screen took, so that the next one belongs to the next request.
  void dropMainTaskPrizes() { m_mainTaskPrizes.clear(); }
  /// Checkpoints open in order, and a higher grade once the chapter is passed at the grade below.
  bool canChanllengeMainTask(int chapter, int section, int star) const;
  int getCopyFightTimes(int chapter, int section, bool elite) const;

  // The guide

  uint16_t requestSetGuideStepFinish(int module, int step);
  /// These two only read the local state.
  bool requestIsGuideStepFinish(int module, int step) const;
  int requestGuideStep(int module) const;

  // The nickname

  /// Returns the request's number, or -1 when the name is not 1 to 21 bytes long.
  int requestRenameNickName(std::string_view name, int family);
  /// Takes the verdict on the last name: a `RenameResult`.
  int popRenameResult();

  // Top-ups, gifts and scores

  uint16_t requestChargeReceiptData(std::string_view receipt);
  /// Takes the verdict on the last store receipt: 1 when it was credited, -1 when there is none.
  int popAppleChargeResult();
  /// Sends a receipt whose check failed once more.
  uint16_t ReqAppleCheckChargeItem(std::string_view receipt);
  /// The screen that hears of a successful retry; empty for none.
  void setRechargeScreen(std::weak_ptr<ReceiptScreen> screen) {
    m_rechargeScreen = std::move(screen);
  }

  /// Sends a gift code that the tables do not know, for the server to judge.
  uint16_t requestExchangeGift(std::string_view code);
  /// The answer to the last gift code; its `error` is -1 while there is none.
  SCExchangeGiftWraper getExchangeGiftCallInfo() const { return m_exchangeGift; }
  void setExchangeGiftError(int error) { m_exchangeGift.error = error; }
  /// Tells the player why a gift code was refused, if `error` is one of the reasons.
  static void showExchangeGiftError(int error);

  uint16_t requestFetchEventPrizeAsk();
  uint16_t requestAddCompetitiveScore();

  /// Remembers a screen, unless one is remembered already.
  void setActiveLayer(std::weak_ptr<engine::Node> layer);
  void setActiveLayerremove() { m_activeLayer.reset(); }

 private:
  void msgNotice(const SCNoticeWraper& notice);
  void msgDupName(const SCRenameDuplicateWraper& reply);
  void msgTip(const SCTipWraper& tip);
  void msgMainTaskPrizeNotice(const SCNoticeMainTaskPrizeWraper& notice);
  void msgAppleChargeResult(const SCAppleChargeResultWraper& reply);
  void msgFetchEventPrizeReply(const SCFetchEventPrizeReplyWraper& /*reply*/) {}
  void msgReqAppleCheck(const SCReqFailedAppleChargeWraper& reply);
  void msgExchangecodeResp(const SCExchangeGiftWraper& reply);
  void msgPaySuccessResp(const SCPaySuccessWraper& reply);

  std::deque<PBBattlePrizeWraper> m_mainTaskPrizes;
  int m_renameResult = kRenameUnanswered;
  int m_appleChargeResult = -1;
  SCExchangeGiftWraper m_exchangeGift;
  std::weak_ptr<ReceiptScreen> m_rechargeScreen;
  std::weak_ptr<engine::Node> m_activeLayer;
};
