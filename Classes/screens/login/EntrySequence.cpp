#include "Classes/screens/login/EntrySequence.h"

namespace {

constexpr int kTablesMark = 10;
constexpr int kLoginMark = 50;
constexpr int kAnswerMark = 60;
constexpr int kPlayerMark = 99;

}  // namespace

bool EntrySequence::advance() {
  if (m_percent < kPlayerMark) ++m_percent;
  switch (m_stage) {
    case Stage::LoadTables:
      if (m_percent <= kTablesMark) break;
      if (m_steps.loadTables()) {
        m_stage = Stage::BeginLogin;
      } else {
        m_percent = kTablesMark;
      }
      break;
    case Stage::BeginLogin:
      if (m_percent < kLoginMark) break;
      m_steps.initbeginLogin();
      m_stage = Stage::AwaitLogin;
      break;
    case Stage::AwaitLogin:
      if (m_percent < kAnswerMark) break;
      if (m_steps.isLoginAnswered()) {
        m_stage = Stage::AwaitPlayer;
      } else {
        m_percent = kAnswerMark;
      }
      break;
    case Stage::AwaitPlayer: return m_percent == kPlayerMark && m_steps.isPlayerReady();
  }
  return false;
}
