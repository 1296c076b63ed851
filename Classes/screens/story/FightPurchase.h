#pragma once

#include "Classes/screens/story/StoryRules.h"
#include "Classes/ui/boxes/UITipLayer.h"
#include "cscommon/protocol/Purchases.h"

struct SyncedValues;

/// How more fights of a normal or an elite checkpoint are bought.
struct FightPurchase {
  static const FightPurchase& of(Difficulty difficulty);
  /// In diamonds.
  static int price();

  int boughtToday() const;
  /// Returns the request's number.
  int send(const Checkpoint& checkpoint) const;

  BuyType type;
  /// The `VipConfig` that limits a day's purchases.
  int vipLimit;
  int32_t SyncedValues::*counter;
  /// The box for a player with too few diamonds.
  UITipLayer::Kind shortageBox;
};
