/*
 * Shows the result of a battle from one layout that serves both victory and defeat. Each `init`
 * stores the host and calls `build`, which loads the layout, switches the parts that differ and
 * fills in the player. After that a victory adds its prizes, coins and experience, and a defeat
 * offers the way to the servant screen. The quit button hands control back through the caller's
 * `onQuit`.
 */
#include "Classes/ui/prize/BattleResultWindow.h"

#include <fmt/core.h>

#include <cmath>

#include "Classes/device/SoundMgr.h"
#include "Classes/player/LogicPlayer.h"
#include "Classes/ui/Screens.h"
#include "Classes/ui/goods/Goods.h"
#include "Classes/ui/kit/Texts.h"
#include "Classes/ui/root/GameMainScene.h"
#include "Classes/ui/servant/ServantLook.h"
#include "cscommon/tables/PlayerTables.h"
#include "engine/Actions.h"
#include "engine/Audio.h"

using namespace engine;

namespace {

constexpr float kRaysTurnSeconds = 3;

/// The pack's first servant stands in for a line-up that names no captain.
PBPlayerServantCoreWraper captainOf(const LogicPlayer& player) {
  // The line-up holds positions in the servant pack, so the captain takes two lookups:
  // `CaptainIndex` picks an entry of `BattleChar`, and that entry picks the servant. The index is
  // checked first, and position 0 is used if it is out of range.
  const PBBattleArrayWraper lineUp = player.getBattleArrayGroup(player.BattleArrayActive);
  const bool hasCaptain = hasIndex(lineUp.BattleChar, lineUp.CaptainIndex);
  return player.getServantPack(hasCaptain ? lineUp.BattleChar[lineUp.CaptainIndex] : 0);
}

}  // namespace

BattleResultWindow* BattleResultWindow::createVictory(const PBBattlePrizeWraper& prize,
                                                      OnQuit onQuit, Host host) {
  return engine::create<BattleResultWindow>(prize, std::move(onQuit), host);
}

BattleResultWindow* BattleResultWindow::createDefeat(OnQuit onQuit, Host host) {
  return engine::create<BattleResultWindow>(std::move(onQuit), host);
}

bool BattleResultWindow::init(const PBBattlePrizeWraper& prize, OnQuit onQuit, Host host) {
  // The host must be stored before the prizes are shown, because `showPrize` reads it.
  m_host = host;
  build(/*won=*/true, std::move(onQuit));
  showPrizes(prize);
  m_layout.setText("dylab_player_coin_num", Goods::timesText(prize.Coin));
  m_layout.setText("dylab_player_exp_num", Goods::gainText(prize.Exp));
  m_layout.get("dyimg_win").runAction(act::forever(act::rotateBy(kRaysTurnSeconds, 360)));
  SoundMgr::instance()->playEffect("sound/win.mp3");
  return true;
}

bool BattleResultWindow::init(OnQuit onQuit, Host host) {
  m_host = host;
  build(/*won=*/false, std::move(onQuit));
  // A defeat has no prizes and never calls `showPrizes`, so the reward panel is switched off here.
  m_layout.setEnabled("dypan_reward", false);
  // On the tile map the experience label is hidden and the coin label keeps the layout's text;
  // other hosts get a coin count of 0.
  if (host == Host::TileMap) {
    m_layout.setVisible("dylab_player_exp_num", false);
  } else {
    m_layout.setText("dylab_player_coin_num", Goods::timesText(0));
  }
  // Only a defeat sets this handler, matching `build`, which enables the button only when the
  // battle was lost.
  m_layout.onTap("dybtn_servant", [] {
    GameMainScene::switchActiveLayer(Screens::servantFeeding(), MoneyBar::Shown, Music::PlayMain);
  });
  SoundMgr::instance()->playEffect("sound/lose.mp3");
  return true;
}

void BattleResultWindow::build(bool won, OnQuit onQuit) {
  // The layout has to be loaded before anything else here, since every later step looks up its
  // widgets in `m_layout`.
  loadLayout("cocosui/jiesuan_1.json", TouchPriority::Dialog);
  m_layout.setVisible("dypan_win", won);
  m_layout.setVisible("dyimg_lose", !won);
  m_layout.setEnabled("dybtn_servant", !won);
  m_layout.setEnabled("dypan_friend", false);
  m_layout.setVisible("dylab_friendtip", false);
  m_layout.onTap("dybtn_quit", [onQuit = std::move(onQuit)] {
    // The win or lose sound may still be playing, so effects are stopped before `onQuit` runs;
    // anything that the callback starts is not cut off.
    Audio::stopEffects();
    onQuit();
  });
  showPlayer();
}

void BattleResultWindow::showPlayer() {
  const LogicPlayer& player = *LogicPlayer::instance();
  const int levelExp = MasterTable::instance()->getMasterElement(player.BaseLevel).EXP;
  m_layout.setImage("dyimg_player_icon",
                    ServantLook::modelOfFighter(captainOf(player).IdType).HEAD);
  m_layout.setText("dylab_player_name", player.BaseNickName);
  // The percentage is cut, not rounded, so the bar is full only when the level's experience is
  // reached: 299 of 300 is 99.67 and shows as 99.
  m_layout.bar("dypb_exp").setPercent(std::trunc(percentOf(player.BaseExp, levelExp)));
}

// Closes the gaps between prizes: with entries none, A, none, B, the second entry goes to slot 1
// and the fourth to slot 2. `PrizeCount` is read at the same index as `Prize`, so it must be at
// least as long.
void BattleResultWindow::showPrizes(const PBBattlePrizeWraper& prize) {
  int slotsUsed = 0;
  for (size_t i = 0; i < prize.Prize.size(); ++i) {
    // Each slot is switched off before a prize can fill it. `slotsUsed` never passes `i + 1`, so a
    // slot that has been filled is not switched off by a later round.
    m_layout.setEnabled(fmt::format("dyimg_icon_{}", i + 1), false);
    if (prize.Prize[i] != Goods::kNone) showPrize(++slotsUsed, prize.Prize[i], prize.PrizeCount[i]);
  }
  m_layout.setEnabled("dypan_reward", slotsUsed > 0);
}

// Slots count from 1, as the widget names do: slot 2 uses "dyimg_icon_2", "dylab_num_2" and
// "dyimg_prize_2".
void BattleResultWindow::showPrize(int slot, int id, int count) {
  m_layout.setEnabled(fmt::format("dyimg_icon_{}", slot), true);
  m_layout.setText(fmt::format("dylab_num_{}", slot), count);
  engine::ImageView& picture = m_layout.image(fmt::format("dyimg_prize_{}", slot));
  if (!Goods::showIcon(picture, id) && m_host == Host::TileMap) picture.load("");
}
