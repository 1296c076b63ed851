#include "Classes/screens/summon/PendingSummon.h"

#include "Classes/screens/summon/SummonKinds.h"
#include "Classes/ui/kit/Answer.h"

PendingSummon::PendingSummon(int kind, int pickNumType)
    : m_takenBefore(SummonKinds::entriesHoldingServants()) {
  m_request = EggModule::instance()->pickEgg(kind, pickNumType);
}

std::optional<EggModule::Result> PendingSummon::take() {
  const Answer answer = answerOf(m_request);
  if (answer == Answer::Pending || answer == Answer::NotSent) return std::nullopt;
  m_request = 0;
  if (EggModule::Result result; EggModule::instance()->popPickServantResult(result)) return result;
  if (answer == Answer::ReplyLost)
    return entriesFilled(m_takenBefore, SummonKinds::entriesHoldingServants());
  return EggModule::Result{};
}

EggModule::Result entriesFilled(const std::vector<bool>& before, const std::vector<bool>& now) {
  EggModule::Result filled;
  for (size_t i = 0; i < now.size(); ++i) {
    if (now[i] && !(i < before.size() && before[i])) filled.push_back(static_cast<unsigned>(i));
  }
  return filled;
}
