/*
 * Runs the entry as a state machine, one call of advance a frame, where a stage's step is tried
 * only once the bar has reached that stage's mark.
 */
#include "Classes/screens/login/EntrySequence.h"

#include <algorithm>

namespace {

constexpr int kTablesMark = 10;
constexpr int kLoginMark = 50;
constexpr int kAnswerMark = 60;
constexpr int kPlayerMark = 99;

}  // namespace

bool EntrySequence::advance() {
  switch (m_stage) {
    case Stage::LoadTables:
      // Tried once the bar has passed its mark; a failure sets it back for the next frame.
      if (!advanceTo(kTablesMark + 1)) break;
      if (m_steps.loadTables()) {
        m_stage = Stage::BeginLogin;
      } else {
        // From 10 the next frame reaches 11 again, so loading is retried every frame.
        m_percent = kTablesMark;
      }
      break;
    case Stage::BeginLogin:
      if (!advanceTo(kLoginMark) || m_steps.awaitsLoginId()) break;
      // Runs once per pass, because the stage changes right after it.
      m_steps.initbeginLogin();
      m_stage = Stage::AwaitLogin;
      break;
    case Stage::AwaitLogin:
      if (advanceTo(kAnswerMark) && m_steps.isLoginAnswered()) m_stage = Stage::AwaitPlayer;
      break;
    case Stage::AwaitPlayer: return advanceTo(kPlayerMark) && m_steps.isPlayerReady();
  }
  return false;
}

void EntrySequence::restart() {
  m_stage = Stage::LoadTables;
  m_percent = 0;
}

bool EntrySequence::advanceTo(int mark) {
  m_percent = std::min(m_percent + 1, mark);
  return m_percent == mark;
}
