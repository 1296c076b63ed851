#pragma once

#include <cstdint>
#include <functional>
#include <vector>

/// The player infos that a screen asks for, one request a player, to show a row or a card for each.
/// A cut link can take infos that the server had already sent: those players whom the screen still
/// misses are asked for again.
class PlayerInfoAsks {
 public:
  /// Asks for the info of the player with that id, the low half of the player's. False when nothing
  /// was sent, for the ids 0 and -1.
  bool ask(uint32_t id);
  /// Polled while no wanted info waits: asks again for each player whose info a cut link took and
  /// of whom `isMissing` says the screen still has nothing.
  void askAgainForLost(const std::function<bool(uint32_t id)>& isMissing);

 private:
  struct Asked {
    uint32_t id;
    int request;
  };
  std::vector<Asked> m_asked;
};
