#pragma once

#include <optional>
#include <vector>

#include "Classes/modules/EggModule.h"

/// A summon on its way. It keeps which pack entries held a servant before it went out, so that when
/// a cut link takes its reply the servants that came are still known from the pack.
class PendingSummon {
 public:
  PendingSummon() = default;
  /// Sends the summon.
  PendingSummon(int kind, int pickNumType);

  /// The summon's servants by pack entry, once: the server's list when it came, else the entries
  /// that the summon filled when its reply was lost, else none (a refusal). Nothing while it waits.
  std::optional<EggModule::Result> take();

 private:
  int m_request = 0;
  std::vector<bool> m_takenBefore;
};
