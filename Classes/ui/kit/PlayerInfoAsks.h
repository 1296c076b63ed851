#pragma once

#include <cstdint>
#include <functional>
#include <vector>

/// The player infos that a screen asks for, one request a player, to show a row or a card for each.
/// A cut link can take infos that the server had already sent: once every request has been
/// answered, the players whom the screen still misses are asked for once more.
class PlayerInfoAsks {
 public:
  /// Asks for the info of the player with that id, the low half of the player's. False when nothing
  /// was sent, for the ids 0 and -1.
  bool ask(uint32_t id);
  /// Polled while no wanted info waits: asks once more for each player asked for whom `isMissing`
  /// says the screen still has nothing, once every request so far has been answered.
  void askAgainForMissing(const std::function<bool(uint32_t id)>& isMissing);

 private:
  std::vector<uint32_t> m_asked;
  int m_lastRequest = 0;
  bool m_askedAgain = false;
};
