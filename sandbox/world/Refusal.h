#pragma once

namespace sandbox {

/// The reasons for a refusal that the client has a text for.
enum class Tip {
  None = 0,  ///< For a request that the client's own checks should have stopped.
  ServantPackFull = 1,
  LacksMerit = 2,
  LacksPrestige = 3,
  LacksPoints = 4,
  LacksCoins = 5,
  LacksDiamonds = 6,
  LacksFriendPoints = 7,
  LacksContribution = 8,
  LacksRedShards = 9,
  LacksBlueShards = 10,
  LacksYellowShards = 11,
  LacksStamina = 12,
  GaveAllStamina = 14,
  TookAllStamina = 15,
  OwnFriendsFull = 16,
  OtherFriendsFull = 17,
  CorpsFull = 18,
};

/// Thrown to refuse the request in hand: the player is put back as before it, the replies are
/// dropped, and the client gets the tip.
struct Refusal {
  Tip tip = Tip::None;
};

/// Refuses the request unless the condition holds.
inline void require(bool condition, Tip tip = Tip::None) {
  if (!condition) throw Refusal{tip};
}

/// The element at an index that the client chose; refuses the request when there is none.
template <class Array>
auto& at(Array& array, long long index) {
  require(index >= 0 && index < static_cast<long long>(array.size()));
  return array[index];
}

}  // namespace sandbox
