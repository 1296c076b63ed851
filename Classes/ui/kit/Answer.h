#pragma once

#include <functional>

namespace engine {
class Node;
}

/// How the wait for a request stands. A cut link can take a request's typed replies with it after
/// the server has handled it: the reconnect then brings its changes in the player state and ends
/// its wait, and a screen that waited for a reply shows what that state says or asks again.
enum class Answer {
  /// A number of 0 or less: nothing was sent.
  NotSent,
  Pending,
  /// Answered on the link that the request went out on, typed replies and all.
  Replied,
  /// Handled, but the link was cut before the answer: its typed replies may never come.
  ReplyLost,
};

Answer answerOf(int sequenceNumber);

/// Calls `then` once the request has been answered or its reply lost, unless `owner` has left the
/// stage by then. A number of 0 or less calls nothing.
void whenAnswered(engine::Node& owner, int sequenceNumber, std::function<void(Answer)> then);

/// Tells the player that the link was cut before a result could be shown, and that whatever the
/// request gained is in the pack.
void showResultInPack();
