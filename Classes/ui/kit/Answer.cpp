/*
 * Turns a request's sequence number into one of four states, and polls that state each frame on a
 * node's behalf until it is no longer pending.
 */
#include "Classes/ui/kit/Answer.h"

#include "Classes/framework/Frontend.h"
#include "Classes/net/GameServer.h"
#include "Classes/ui/root/WaitRequestLayer.h"
#include "cscommon/lookups/UITextTableUtil.h"
#include "engine/Node.h"

Answer answerOf(int sequenceNumber) {
  if (sequenceNumber <= 0) return Answer::NotSent;
  const auto sequence = static_cast<uint16_t>(sequenceNumber);
  // The wait is looked at before the loss, so a request still in process counts as pending
  // whatever the server object says of its reply.
  if (WaitRequestLayer::isRequestInProcess(sequence)) return Answer::Pending;
  return GameServer::instance()->wasReplyLost(sequence) ? Answer::ReplyLost : Answer::Replied;
}

void whenAnswered(engine::Node& owner, int sequenceNumber, std::function<void(Answer)> then) {
  if (sequenceNumber <= 0) return;
  // The timer's id is known only once `everyFrame` returns, so the callback shares a heap slot
  // that is filled afterwards and cancels its own timer through it.
  const auto poll = std::make_shared<engine::TimerId>();
  *poll = owner.everyFrame([&owner, poll, sequenceNumber, then = std::move(then)] {
    const Answer answer = answerOf(sequenceNumber);
    if (answer == Answer::Pending) return;
    owner.cancel(*poll);
    then(answer);
  });
}

void showResultInPack() {
  Frontend::instance()->showTips(UITextTableUtil::getText("jie_guo_zai_bei_bao"));
}
