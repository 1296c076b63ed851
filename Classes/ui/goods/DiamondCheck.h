#pragma once

#include "Classes/ui/boxes/UITipLayer.h"

/// The check before every purchase for diamonds, which leads a player with too few to the top-up.
namespace DiamondCheck {

/// Whether the player has that many. If not, a box on the active screen offers the top-up.
bool affords(int price);
/// The same with the box, and then the top-up, as children of `screen` at `z`.
bool affords(int price, engine::Node& screen, int z,
             UITipLayer::Kind box = UITipLayer::Kind::OkCancel);
/// The same with the box at `boxZ` and the top-up at `topUpZ`.
bool affords(int price, engine::Node& screen, int boxZ, int topUpZ,
             UITipLayer::Kind box = UITipLayer::Kind::OkCancel);

}  // namespace DiamondCheck
