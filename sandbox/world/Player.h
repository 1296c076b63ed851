#pragma once

#include <array>
#include <string>

#include "cscommon/protocol/SyncedValues.h"
#include "sandbox/world/Refusal.h"

namespace sandbox {

using Servant = PBPlayerServantCoreWraper;

/// Something that a player pays with, and the tip for having too little of it.
struct Currency {
  int32_t SyncedValues::*balance;
  Tip shortage;
};

constexpr Currency kCoins{&SyncedValues::MoneyCoin, Tip::LacksCoins};
constexpr Currency kDiamonds{&SyncedValues::MoneyDiamond, Tip::LacksDiamonds};
constexpr Currency kFriendPoints{&SyncedValues::MoneyFriendPoint, Tip::LacksFriendPoints};
constexpr Currency kContribution{&SyncedValues::CorpsContribute, Tip::LacksContribution};
constexpr Currency kRedShards{&SyncedValues::StonePieceRed, Tip::LacksRedShards};
constexpr Currency kBlueShards{&SyncedValues::StonePieceBlue, Tip::LacksBlueShards};
constexpr Currency kYellowShards{&SyncedValues::StonePieceYellow, Tip::LacksYellowShards};
constexpr Currency kStamina{&SyncedValues::BasePhysical, Tip::LacksStamina};

/// The server's clock, in seconds since 1970.
int now();

/// A player: the values that the client is told, and the changes that many features make to them.
/// An operation that cannot be carried out refuses the request in hand (Refusal.h).
struct Player : SyncedValues {
  // Each value starts as the synced values say, as when declared without one: zeroing all of so
  // large a player first, as `Player()` otherwise would, costs more than making it.
  Player() {}

  void earn(Currency currency, int amount);
  void pay(Currency currency, int amount);

  /// Gives what an id of the tables names: a currency, a servant type, a command spell or an item.
  void grant(int id, int count = 1);
  /// Gives the prize's experience, money and goods.
  void grant(const PBBattlePrizeWraper& prize);
  /// Takes a currency, a command spell or an item by its id.
  void take(int id, int count = 1);
  /// Each level gained also adds that level's stamina.
  void gainExp(int amount);

  /// Puts a new servant of that type into the first free place of the pack, and returns the place.
  int addServant(int type);
  /// Refuses when that place of the pack is empty.
  Servant& servant(int packIndex);
  /// Refuses a servant that stands in a line-up or is in training.
  void removeServant(int packIndex);
  /// Works the servant's stats out anew from its level, grade, growth, equipment and potential.
  void recomputeStats(int packIndex);

  /// The ten places of the active line-up.
  std::array<Servant, 10> team() const;
  PBPlayerSummaryInfoWraper summary() const;

  /// Brings the values that repeat or sum up others up to date. Runs after every request.
  void deriveCopies();
};

}  // namespace sandbox
