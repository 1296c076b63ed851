/*
 * Carries player data both ways between the server and `LogicPlayer`. Frames of the sync stream
 * are decoded straight into the player, while the request methods check or complete their
 * arguments, in several cases change the local copy, and hand a message to `sendGameMsg`. Replies
 * come back through the handlers bound in `initialize`: some show a tip or raise a signal at once,
 * others are kept in members until a screen takes them. Nothing is matched to a request's number
 * here, so a kept verdict is simply the latest one to arrive.
 */
#include "Classes/player/PlayerModule.h"

#include <utility>

#include "Classes/framework/Frontend.h"
#include "Classes/framework/Log.h"
#include "Classes/framework/Signal.h"
#include "Classes/player/LogicPlayer.h"
#include "cscommon/lookups/UITextTableUtil.h"
#include "cscommon/protocol/Progress.h"
#include "cscommon/protocol/Requests.h"
#include "cscommon/protocol/SyncStream.h"
#include "platform/Analytics.h"

namespace {

constexpr int kEmptySlot = -1;
constexpr size_t kMaxNicknameBytes = 21;
// Success is 0 in the reply to a retried receipt, whereas the result that `msgAppleChargeResult`
// keeps uses 1; the two scales must not be mixed.
constexpr int kReceiptCredited = 0;

/// The text key that tells the player of a reply's `error`.
struct Outcome {
  int error;
  std::string_view textKey;
};

// Holds success as well as the failures, so a credited receipt also gets its tip. Errors 3 and 4
// share one text.
constexpr Outcome kReceiptOutcomes[] = {
    {kReceiptCredited, "cheng_gong"}, {1, "wu_xiao_de_chong_zhi_ji_du"}, {2, "wu_xiao_de_zuan_shi"},
    {3, "shu_ju_jie_xi_shi_bai"},     {4, "shu_ju_jie_xi_shi_bai"},
};

constexpr Outcome kGiftCodeRefusals[] = {
    {1, "nin_yi_dui_huan_guo_gai_jiang_li"},         {2, "wu_xiao_de_dui_jiang_ma"},
    {3, "dui_jiang_ma_shi_jian_hai_mei_dao"},        {4, "dui_huan_ma_yi_guo_qi"},
    {5, "ci_dui_jiang_ma_yi_dui_huan_guo_jiang_li"},
};

// An error that the table does not list shows nothing, which is how an accepted gift code passes
// through silently.
void showOutcome(std::span<const Outcome> outcomes, int error) {
  for (const Outcome& outcome : outcomes) {
    if (outcome.error == error)
      Frontend::instance()->showTips(UITextTableUtil::getText(outcome.textKey));
  }
}

LogicPlayer& player() { return *LogicPlayer::instance(); }

/// Marks the checkpoint as passed and tells the server, by a fight's request or a sweep's.
template <typename Request>
uint16_t reportPassed(Request request) {
  // The request is held by value because star 0 rewrites it: chapter 3 at star 0 becomes chapter
  // 2, section 1, star 1, and both the local mark and the message use those numbers. Chapter 1,
  // section 1 has no chapter before it, so nothing is marked or sent.
  if (request.Star == 0) {
    if (request.Chapter == 1 && request.Section == 1) return PlayerModule::kNotSent;
    request.Chapter -= 1;
    request.Section = 1;
    request.Star = 1;
  }
  Progress::markPassed(player().TaskState, request.Chapter, request.Section, request.Star);
  // `markPassed` writes into `TaskState` directly, past any setter, so the player has to be
  // notified by hand.
  player().notifySyncValueChange(SyncKey::TaskState);
  return player().sendGameMsg(request);
}

}  // namespace

ErrorCode PlayerModule::initialize() {
  // The sync stream is connected by its kind and receives the raw body, since it is decoded value
  // by value into the player; the other handlers receive a decoded reply.
  LogicFrame::instance()->getMsgMgr()->msgConnect(
      SyncStream::kKind, [this](std::string_view body) { msgSyncData(body); });
  return bindHandlers(&PlayerModule::msgNotice, &PlayerModule::msgDupName, &PlayerModule::msgTip,
                      &PlayerModule::msgMainTaskPrizeNotice, &PlayerModule::msgAppleChargeResult,
                      &PlayerModule::msgFetchEventPrizeReply, &PlayerModule::msgReqAppleCheck,
                      &PlayerModule::msgExchangecodeResp, &PlayerModule::msgPaySuccessResp);
}

ErrorCode PlayerModule::msgSyncData(std::string_view body) {
  // The callback passes each key and index on to the player, so synced values set off the same
  // reactions as local changes.
  const auto failure = SyncStream::decode(
      body, player(), [](SyncKey key, int index) { player().notifySyncValueChange(key, index); });
  if (!failure) return ErrorCode::kSuccess;
  Log::error("{}", failure->describe());
  return ErrorCode::kFailure;
}

uint16_t PlayerModule::setBattleArray(int group, int captain, std::span<const int> slots) {
  // Working on a copy of the whole group keeps the runes, which the caller does not pass.
  PBBattleArrayWraper battleArray = player().getBattleArrayGroup(group);
  battleArray.CaptainIndex = captain;
  // Three slots given for the ten places leave seven at -1, so no servant of the previous line-up
  // lingers. The message below takes this padded list, not the caller's.
  assignPadded(battleArray.BattleChar, slots, kEmptySlot);
  const uint16_t sequence = player().sendGameMsg(CSBattleArrayWraper{
      .ArrayIndex = group, .CaptainIndex = captain, .BattleCharIndex = battleArray.BattleChar});
  player().setBattleArrayGroup(group, battleArray);
  return sequence;
}

uint16_t PlayerModule::setBattleRune(int group, std::span<const int> runes) {
  PBBattleArrayWraper battleArray = player().getBattleArrayGroup(group);
  assignPadded(battleArray.BattleRune, runes, kEmptySlot);
  player().setBattleArrayGroup(group, battleArray);
  return player().sendGameMsg(
      CSBattleRuneWraper{.ArrayIndex = group, .BattleRuneIndex = battleArray.BattleRune});
}

uint16_t PlayerModule::setActiveBattleArray(int group) {
  return player().sendGameMsg(CSActiveBattleArrayWraper{.ArrayIndex = group});
}

uint16_t PlayerModule::requestMainTaskFinish(int chapter, int section, int star,
                                             int64_t assistPlayer) {
  return reportPassed(CSMainTaskFinishWraper{
      .Chapter = chapter, .Section = section, .AssistPlayer = assistPlayer, .Star = star});
}

uint16_t PlayerModule::requestMainTaskSweep(int chapter, int section, int star,
                                            int64_t assistPlayer) {
  return reportPassed(CSMainTaskSweepWraper{
      .Chapter = chapter, .Section = section, .AssistPlayer = assistPlayer, .Star = star});
}

uint16_t PlayerModule::requestFetMainTaskPrize() {
  // The count is only read here; sending the request does not lower it.
  if (player().DayLimitMainTaskPrizeLeftTimes <= 0) return kNotSent;
  return player().sendGameMsg(CSFetchMainTaskPrizeWraper{});
}

bool PlayerModule::popMainTaskPrize(PBBattlePrizeWraper& prize) {
  // With no prize waiting, `prize` is left as the caller had it.
  if (m_mainTaskPrizes.empty()) return false;
  prize = m_mainTaskPrizes.front();
  m_mainTaskPrizes.pop_front();
  return true;
}

bool PlayerModule::canChanllengeMainTask(int chapter, int section, int star) const {
  // Star 0 is refused here because `isMainTaskFinish` would take it as a question about being
  // open, not passed.
  if (section < 1 || star < 1 || star > Progress::kMaxStar) return false;
  // Section 4 at star 2 needs section 3 passed at star 2. Section 1 at star 2 needs the whole
  // chapter passed at star 1, and section 1 at star 1 only needs to be open.
  if (section > 1) return player().isMainTaskFinish(chapter, section - 1, star);
  if (star > 1) return player().isChapterFinish(chapter, star - 1);
  return player().isMainTaskFinish(chapter, section, 0);
}

int PlayerModule::getCopyFightTimes(int chapter, int section, bool elite) const {
  return Progress::fightCount(
      elite ? player().ArrEliteCopyFightTimes : player().ArrNormalCopyFightTimes, chapter, section);
}

uint16_t PlayerModule::requestSetGuideStepFinish(int module, int step) {
  // The optional is tested for presence, not value, so a change to entry 0 is notified too. The
  // request goes out whether or not an entry was returned.
  if (const auto entry = Progress::setGuideStep(player().GuideStepArray, module, step)) {
    player().notifySyncValueChange(SyncKey::GuideStepArray, *entry);
  }
  return player().sendGameMsg(CSGuideStepFinishWraper{.Module = module, .Step = step});
}

bool PlayerModule::requestIsGuideStepFinish(int module, int step) const {
  return requestGuideStep(module) >= step;
}

int PlayerModule::requestGuideStep(int module) const {
  return Progress::guideStep(player().GuideStepArray, module);
}

int PlayerModule::requestRenameNickName(std::string_view name, int family) {
  // The limit counts bytes, not characters: seven characters of three bytes each just fit.
  if (name.empty() || name.size() > kMaxNicknameBytes) return -1;
  player().Family = family;
  player().notifySyncValueChange(SyncKey::Family);
  return player().sendGameMsg(
      CSRenameNicknameWraper{.NickName = std::string(name), .Family = family});
}

// Reading resets the verdict, so a screen that polls sees each answer once.
int PlayerModule::popRenameResult() { return std::exchange(m_renameResult, kRenameUnanswered); }

uint16_t PlayerModule::requestChargeReceiptData(std::string_view receipt) {
  return player().sendGameMsg(CSChargeReceiptDataWraper{.receiptData = std::string(receipt)});
}

int PlayerModule::popAppleChargeResult() { return std::exchange(m_appleChargeResult, -1); }

uint16_t PlayerModule::ReqAppleCheckChargeItem(std::string_view receipt) {
  return player().sendGameMsg(CSReqFailedAppleChargeWraper{.receiptData = std::string(receipt)});
}

uint16_t PlayerModule::requestExchangeGift(std::string_view code) {
  return player().sendGameMsg(CSExchangeGiftWraper{.code = std::string(code)});
}

void PlayerModule::showExchangeGiftError(int error) { showOutcome(kGiftCodeRefusals, error); }

uint16_t PlayerModule::requestFetchEventPrizeAsk() {
  return player().sendGameMsg(CSFetchEventPrizeAskWraper{.PrizeType = 1});
}

uint16_t PlayerModule::requestAddCompetitiveScore() {
  return player().sendGameMsg(CSCompetitiveScoreAddWraper{});
}

void PlayerModule::setActiveLayer(std::weak_ptr<engine::Node> layer) {
  // `expired` is true both when no layer was set and when the remembered one has been destroyed,
  // so a dead screen never blocks the next.
  if (m_activeLayer.expired()) m_activeLayer = std::move(layer);
}

void PlayerModule::msgNotice(const SCNoticeWraper& notice) {
  // The sum is made in 64 bits so that a large `Type` cannot overflow it; the cast then keeps the
  // low 16 bits.
  const auto signal = static_cast<uint16_t>(int64_t{Signal::kFirstNotice} + notice.Type);
  Signal::instance()->triggerSignal(signal, notice.Data);
}

void PlayerModule::msgDupName(const SCRenameDuplicateWraper& reply) {
  m_renameResult = reply.Result;
}

void PlayerModule::msgTip(const SCTipWraper& tip) {
  Frontend::instance()->showSysTipByCode(tip.Tip);
}

void PlayerModule::msgMainTaskPrizeNotice(const SCNoticeMainTaskPrizeWraper& notice) {
  m_mainTaskPrizes.push_back(notice.Prize);
}

void PlayerModule::msgAppleChargeResult(const SCAppleChargeResultWraper& reply) {
  m_appleChargeResult = reply.Result;
}

void PlayerModule::msgReqAppleCheck(const SCReqFailedAppleChargeWraper& reply) {
  showOutcome(kReceiptOutcomes, reply.error);
  // A refused receipt stays in the screen's list. The weak pointer also covers a screen that was
  // closed before the answer came.
  if (reply.error != kReceiptCredited) return;
  if (const auto screen = m_rechargeScreen.lock())
    screen->removeFromAppleChargeList(reply.Receiptdata);
}

void PlayerModule::msgExchangecodeResp(const SCExchangeGiftWraper& reply) {
  // Stored whole before the tip, whatever the error, so that `getExchangeGiftCallInfo` has the
  // answer even when no tip is shown.
  m_exchangeGift = reply;
  showExchangeGiftError(reply.error);
}

void PlayerModule::msgPaySuccessResp(const SCPaySuccessWraper& reply) {
  // Only the analytics hear of the order here; no player value changes.
  TDCCVirtualCurrency::onChargeSuccess(reply.order);
}
