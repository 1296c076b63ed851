#pragma once

#include <deque>
#include <utility>

#include "Classes/framework/ErrorCode.h"

/// Replies kept in the order they arrived until a screen takes them.
template <class Reply>
class ReplyQueue {
 public:
  void push(const Reply& reply) { m_replies.push_back(reply); }

  /// Moves the oldest reply into `out`; fails, leaving `out` alone, when there is none.
  ErrorCode pop(Reply& out) {
    if (m_replies.empty()) return ErrorCode::kFailure;
    out = std::move(m_replies.front());
    m_replies.pop_front();
    return ErrorCode::kSuccess;
  }

  bool empty() const { return m_replies.empty(); }

 private:
  std::deque<Reply> m_replies;
};
