#pragma once

#include <algorithm>
#include <cstddef>
#include <deque>
#include <optional>

/// The server's answers until a screen takes them, oldest first. It keeps only answers that were
/// asked for, and only the latest few of those, so that a server cannot make it grow for ever.
template <typename Answer, size_t kCapacity = 32>
class AnswerQueue {
 public:
  /// A request went out whose answer belongs here.
  void expect() { m_asked = std::min(m_asked + 1, kCapacity); }

  /// Drops an answer that nobody asked for, and the oldest one when the queue is full.
  void add(Answer answer) {
    if (m_asked == 0) return;
    --m_asked;
    if (m_answers.size() == kCapacity) m_answers.pop_front();
    m_answers.push_back(std::move(answer));
  }

  std::optional<Answer> take() {
    if (m_answers.empty()) return std::nullopt;
    Answer answer = std::move(m_answers.front());
    m_answers.pop_front();
    return answer;
  }

  size_t size() const { return m_answers.size(); }

 private:
  std::deque<Answer> m_answers;
  size_t m_asked = 0;
};
