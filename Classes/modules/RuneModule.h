#pragma once

#include <cstdint>
#include <deque>

#include "Classes/framework/IModule.h"
#include "cscommon/protocol/Replies.h"

/// The rune requests, and the results of compounds queued for a screen to take.
class RuneModule : public Module<RuneModule> {
 public:
  struct CompondResult {
    /// Also when the reply leaves it out.
    bool success = false;
    int runeTypeId = -1;
  };

  ErrorCode initialize() override;

  /// Raises the first rune of the bag with the second.
  int16_t requestRuneUplevel(int16_t first, int16_t second);
  int16_t requestRuneCompond(unsigned runeTypeId);

  /// Takes the oldest result; false, and `out` untouched, when none is queued.
  bool popCompondResult(CompondResult& out);

 private:
  void msgCompondResult(const SCRuneCompondWraper& reply);

  std::deque<CompondResult> m_results;
};
