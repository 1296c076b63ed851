/*
 * Compares a price with the player's diamonds and, when they fall short, puts up a box whose OK
 * opens the top-up. The overloads differ only in where the box and the top-up are placed.
 */
#include "Classes/ui/goods/DiamondCheck.h"

#include "Classes/player/LogicPlayer.h"
#include "Classes/ui/Screens.h"
#include "Classes/ui/kit/Texts.h"
#include "Classes/ui/root/GameMainScene.h"

using namespace engine;

namespace DiamondCheck {
namespace {

constexpr int kBoxZ = 30000;
constexpr int kTopUpZ = 3000;

// Having exactly the price is enough.
bool hasDiamonds(int price) { return LogicPlayer::instance()->MoneyDiamond >= price; }

/// The top-up opens on the box's own parent, so it needs nothing of whoever asked.
UITipLayer* createOffer(UITipLayer::Kind kind, int topUpZ) {
  // The box tells its listener before it closes, so its parent can still be asked here. A box with
  // a single OK button opens the top-up as well.
  const auto openTopUp = [topUpZ](Node* box) {
    if (UITipLayer::isOk(box) && box->parent()) box->parent()->addChild(Screens::topUp(), topUpZ);
  };
  return UITipLayer::createTip(kind, uiText("zuan_shi_bu_zu_shi_fou_gou_mai_zuan_shi"), openTopUp);
}

}  // namespace

bool affords(int price) {
  if (hasDiamonds(price)) return true;
  GameMainScene::showOnActiveLayer(createOffer(UITipLayer::Kind::OkCancel, kTopUpZ), kBoxZ);
  // The false comes back at once, without waiting for the box, so after a top-up the purchase has
  // to be started again.
  return false;
}

bool affords(int price, Node& screen, int z, UITipLayer::Kind box) {
  return affords(price, screen, z, z, box);
}

bool affords(int price, Node& screen, int boxZ, int topUpZ, UITipLayer::Kind box) {
  if (hasDiamonds(price)) return true;
  screen.addChild(createOffer(box, topUpZ), boxZ);
  return false;
}

}  // namespace DiamondCheck
