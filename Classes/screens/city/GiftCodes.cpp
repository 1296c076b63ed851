#include "Classes/screens/city/GiftCodes.h"

#include <algorithm>

#include "Classes/modules/SpellModule.h"
#include "Classes/player/PlayerModule.h"
#include "Classes/screens/city/ExchangeCodeTip.h"
#include "Classes/ui/kit/Answer.h"
#include "cscommon/tables/ShopTables.h"

namespace {

constexpr int kGood = 0;
constexpr int kLastRefusal = 5;
constexpr int kNoError = -1;

}  // namespace

std::optional<int> GiftCodes::findCode(std::string_view text) {
  const auto& codes = Act04Table::instance()->getAllAct04Element();
  const auto code = std::ranges::find(codes, text, &Act04Element::excode);
  if (code == codes.end()) return std::nullopt;
  return code->excodeid;
}

void GiftCodes::submit(std::string_view text) {
  SpellModule::instance()->clearExchangeCodeAnswer();
  PlayerModule::instance()->setExchangeGiftError(kNoError);
  m_textRequest = 0;
  m_checkRequest = 0;
  m_pending = true;
  if (const std::optional<int> code = findCode(text)) {
    m_excodeid = *code;
    check();
  } else {
    m_textRequest = PlayerModule::instance()->requestExchangeGift(text);
  }
}

engine::Node* GiftCodes::poll(CallbackListener onTake) {
  if (!m_pending) return nullptr;

  SpellModule& spells = *SpellModule::instance();
  const int answer = spells.exchangeCodeAnswer();
  if (answer >= kGood && answer <= kLastRefusal) {
    spells.clearExchangeCodeAnswer();
    m_pending = false;
    m_checkRequest = 0;
    if (answer == kGood) return ExchangeCodeTip::create(m_excodeid, std::move(onTake));
    PlayerModule::showExchangeGiftError(answer);
    return nullptr;
  }

  // A check takes nothing, so one whose answer a cut link took is asked again.
  if (answerOf(m_checkRequest) == Answer::ReplyLost) check();

  PlayerModule& player = *PlayerModule::instance();
  const SCExchangeGiftWraper reply = player.getExchangeGiftCallInfo();
  if (reply.error == kGood) {
    player.setExchangeGiftError(kNoError);
    m_pending = false;
    return ExchangeCodeTip::create(reply);
  }
  // Any other answer to a code sent as text has shown its tip on arrival, and ends the wait. One
  // that a cut link took may have granted the gift, which only the pack can show now.
  const Answer textAnswer = answerOf(m_textRequest);
  if (textAnswer == Answer::Replied || textAnswer == Answer::ReplyLost) {
    player.setExchangeGiftError(kNoError);
    m_pending = false;
    if (textAnswer == Answer::ReplyLost) showResultInPack();
  }
  return nullptr;
}

void GiftCodes::check() {
  m_checkRequest =
      SpellModule::instance()->requestExchangeCode(m_excodeid, SpellModule::CodeStep::Check);
}

void GiftCodes::take() const {
  SpellModule::instance()->requestExchangeCode(m_excodeid, SpellModule::CodeStep::Take);
}
