#pragma once

#include <cstdint>
#include <map>

#include "cscommon/protocol/Records.h"

/// Players' summaries by the low 32 bits of their ids.
using AssistSummaries = std::map<int, PBPlayerSummaryInfoWraper>;

/// Gathers, for one challenge, the summaries of up to five friends who can still assist today.
class AssistSearch {
 public:
  /// Asks the server for them.
  AssistSearch();

  /// Takes in the answers that have come, and asks again for those that a cut link took. True
  /// once every friend has answered.
  bool collect();
  const AssistSummaries& found() const { return m_found; }

 private:
  /// The friends still to answer, with the requests that asked for them.
  std::map<int, uint16_t> m_awaited;
  AssistSummaries m_found;
};
