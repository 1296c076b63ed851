/*
 * Sends a summon and later turns its outcome into a list of pack entries. The snapshot is taken in
 * the initialiser list, before the body sends the request, so new servants cannot be mistaken for
 * old ones.
 */
#include "Classes/screens/summon/PendingSummon.h"

#include "Classes/ui/kit/Answer.h"
#include "Classes/ui/servant/Roster.h"

PendingSummon::PendingSummon(int kind, int pickNumType) : m_takenBefore(Roster::entriesHolding()) {
  m_request = EggModule::instance()->pickEgg(kind, pickNumType);
}

std::optional<EggModule::Result> PendingSummon::take() {
  const Answer answer = answerOf(m_request);
  if (answer == Answer::Pending || answer == Answer::NotSent) return std::nullopt;
  // Zero is also the id of a default-constructed summon.
  m_request = 0;
  if (EggModule::Result result; EggModule::instance()->popPickServantResult(result)) return result;
  // A refusal brought nobody; a lost reply brought whoever fills entries that were free.
  EggModule::Result filled;
  if (answer != Answer::ReplyLost) return filled;
  for (const int entry : Roster::entriesFilledSince(m_takenBefore)) {
    filled.push_back(static_cast<unsigned>(entry));
  }
  return filled;
}
