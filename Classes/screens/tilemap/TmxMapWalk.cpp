// Walking the tile map: each tick looks at the cell under the avatar, a touch sends it along a
// route, a monster leads to a battle and back, and the map is left through the opener's callbacks.

#include "Classes/device/SoundMgr.h"
#include "Classes/modules/RandomTowerModule.h"
#include "Classes/player/LogicPlayer.h"
#include "Classes/screens/tilemap/RandomMapPanels.h"
#include "Classes/screens/tilemap/TalkEventLayer.h"
#include "Classes/screens/tilemap/TmxMapLayer.h"
#include "Classes/screens/tilemap/TmxMapPlayerLayer.h"
#include "Classes/screens/tilemap/TowerBattleLayer.h"
#include "Classes/ui/Screens.h"
#include "Classes/ui/boxes/TipLayer.h"
#include "Classes/ui/boxes/UITipLayer.h"
#include "Classes/ui/goods/VipUtill.h"
#include "Classes/ui/kit/LayoutLayer.h"
#include "Classes/ui/kit/Texts.h"
#include "Classes/ui/root/GameMainScene.h"
#include "cscommon/base/Arithmetic.h"
#include "cscommon/lookups/CellMapTableUtil.h"
#include "cscommon/lookups/MonsterGroupTableUtil.h"
#include "cscommon/lookups/TableUtil.h"
#include "cscommon/lookups/TowerMasks.h"
#include "engine/armature/Armature.h"
#include "engine/widgets/Label.h"

using engine::Node;

namespace {

constexpr float kClearedPause = 2;
constexpr int kStaminaBoxZ = 1000;
constexpr int kDialogZ = 100;
// The battle is a child of the map, placed this far to the right while the map moves as far to the
// left, so 1024 - 1024 puts the battle at the stage's origin.
constexpr float kBattleShift = 1024;
constexpr std::string_view kMainMusic = "sound/main.mp3";

}  // namespace

// A finished battle is dealt with first and ends the tick, so the cell under the avatar is not
// read until the map is back in place. Otherwise the tick updates the current cell and acts on its
// type.
void TmxMapLayer::tick() {
  if (m_battle && m_battle->isFinished()) {
    // During a talk the talk takes the battle down.
    if (!m_talk->isHaveEvent()) switchBack();
    return;
  }
  // Set by playerBattle and lifted by the next touch that sends the avatar walking, so nothing
  // fires while it stands still after a fight or a stamina warning.
  if (m_paused) return;
  clearFog();
  const CellIndex under = mapPosToMapIndex(m_avatar->position());
  if (!(under == m_current) && m_grid.contains(under)) {
    // m_previous is the last different cell the avatar stood on; a lost battle or missing stamina
    // sends it back there.
    m_previous = m_current;
    m_current = under;
  }
  const MapCell& cell = m_grid.getCell(m_current);
  switch (cell.type) {
    case CellType::Teleport:
      // A teleport fires once per arrival. The latch opens again on a plain cell, so landing on
      // another teleport cell does not send the avatar straight on, and the warning about
      // remaining monsters is not raised on every tick.
      if (!m_teleportLatch) {
        m_teleportLatch = true;
        applyTeleport(m_current);
      }
      break;
    case CellType::RandomEvent: randomEvent(cell.id, m_current); break;
    case CellType::Monster: playerBattle(m_current); break;
    default: m_teleportLatch = false; break;
  }
}

// Outside random maps the area must be free of monsters first. A target on this same map only
// moves the avatar; any other target builds the next level's map and switches to it.
void TmxMapLayer::applyTeleport(CellIndex cell) {
  if (!m_random && m_grid.isHasMonsterInArea(cell)) {
    addChild(TipLayer::createTip(TipLayer::kOk, uiText("xv_yao_sha_guang_suo_you_de_guai_wu"), {}),
             kDialogZ);
    return;
  }
  const int id = m_grid.getCell(cell).id;
  if (!TeleportTable::instance()->isHasTeleportElement(id)) return;
  const TeleportElement& teleport = TeleportTable::instance()->getTeleportElement(id);
  if (teleport.TARGET == m_row.ID) {
    const CellIndex target = {teleport.COORDINATE1, teleport.COORDINATE2};
    // A target outside the grid is ignored and the avatar stays where it is.
    if (!m_grid.contains(target)) return;
    moveAvatarTo(target);
    return;
  }
  // The next level is built before the server hears of it, so that a bad map changes nothing.
  const PBRandomTowerItemWraper tower = LogicPlayer::instance()->getRandomTower(m_towerIndex);
  // The mask is taken for Level + 1, because the player's state still counts the present level.
  // The opener's callbacks and the buffs collected so far go along to the new map.
  TmxMapLayer* next =
      TmxMapLayer::create(m_towerIndex, static_cast<unsigned>(teleport.TARGET),
                          TowerMasks::levelMask(tower.MonsterGroup, clampedSum(tower.Level, 1)), -1,
                          m_close, m_reset, UseRuneType::RandomTowerNextLevel, m_buffs);
  if (!next) return;
  RandomTowerModule::instance()->requestClearanceRandomLevel(m_towerIndex, levelIndex());
  m_toNextLevel = true;
  GameMainScene::switchActiveLayer(next, MoneyBar::Shown);
}

// The route is stopped before the jump, so that it does not go on moving the avatar from its new
// place.
void TmxMapLayer::moveAvatarTo(CellIndex cell) {
  stopWalk();
  m_avatar->setPosition(mapIndexToMapPos(cell));
  repositionMap();
}

void TmxMapLayer::stopWalk() {
  m_avatar->stopRoute();
  // The cell walked to is no longer the avatar's goal.
  m_marker->setVisible(false);
}

bool TmxMapLayer::onTouchBegan(const engine::Touch&) { return !m_inputLocked; }

// A touch serves one purpose, in this order: a running talk takes it as its next step, an open
// prompt swallows it, and only then does it start a walk.
void TmxMapLayer::onTouchEnded(const engine::Touch& touch) {
  if (m_inputLocked) return;
  if (m_talk->isHaveEvent()) return m_talk->nextStep();
  if (m_promptOpen) return;
  m_paused = false;
  const CellIndex target = touchedCell(touch.position);
  const CellIndex from = mapPosToMapIndex(m_avatar->position());
  m_avatar->resetActionType();
  // The route starts from the cell under the avatar; if the avatar is off the grid, the route is
  // empty.
  m_avatar->runWithRoute(m_grid.contains(from) ? m_grid.findRoute(from, target)
                                               : std::vector<CellIndex>{});
  m_marker->setVisible(true);
  m_marker->play(0, engine::Armature::Repeat::Loop);
  m_marker->setPosition(mapIndexToMapPos(target));
}

// Starts the fight for a monster cell. The cell's id names the monster group, while its place in
// the cell table gives the number under which the victory is reported.
bool TmxMapLayer::playerBattle(CellIndex cell) {
  const int cost = TableUtil::getOptionalConfig(m_random ? Option::RandomMapFightStamina
                                                         : Option::MapFightStamina);
  const int id = m_grid.getCell(cell).id;
  // A cleared cell or an event that names no monster group has nobody to fight.
  if (!MonsterGroupTable::instance()->isHasMonsterGroupElement(id)) return false;
  LogicPlayer& player = *LogicPlayer::instance();
  if (player.BasePhysical < cost) {
    // Pausing comes along with the step back, so the following ticks do not meet the monster again
    // and open a second box.
    m_paused = true;
    GameMainScene::showOnActiveLayer(
        UITipLayer::createTip(UITipLayer::Kind::OkCancel, uiText("nin_de_ti_li_bu_zu"),
                              CallbackListener(this, &TmxMapLayer::callbackBuyTip)),
        kStaminaBoxZ);
    stepBack();
    return false;
  }
  const int monster = CellMapTableUtil::instance()->getCellMonsterIndex(m_row.ID, cell.x, cell.y);
  m_teleportLatch = false;
  const auto enemy = MonsterGroupTableUtil::getMonsterServants(
      MonsterGroupTable::instance()->getMonsterGroupElement(id));
  BattleState state = BattleState::makeBattleState(player.getActiveBattleArray(), enemy,
                                                   static_cast<int>(lrand48()));
  state.kind = static_cast<uint32_t>(m_mode);
  // The pause outlasts the battle: switchBack does not lift it, the next walking touch does.
  m_paused = true;
  switchToBattleField(state, levelIndex(), monster);
  stopWalk();
  return true;
}

void TmxMapLayer::stepBack() {
  stopWalk();
  m_avatar->setPosition(mapIndexToMapPos(m_previous));
  repositionMap();
}

// Declining leaves the map for the hub. Accepting opens the stamina purchase only if the VIP check
// lets it through.
void TmxMapLayer::callbackBuyTip(Node* sender) {
  if (!UITipLayer::isOk(sender)) {
    GameMainScene::switchActiveLayer(Screens::hub(), MoneyBar::Shown, Music::PlayMain);
    return;
  }
  if (VipUtill::showVipTip(VipConfig::StaminaPurchases, LogicPlayer::instance()->VipLevel, this)) {
    addChild(Screens::buyStamina(), kDialogZ);
  }
}

// A leftover battle is removed before its pointer is overwritten. Input is locked while the battle
// covers the map and unlocked at once if the battle cannot be created.
void TmxMapLayer::switchToBattleField(const BattleState& state, int level, int monster) {
  if (m_battle) m_battle->removeFromParent();
  m_inputLocked = true;
  m_battle = TowerBattleLayer::create(state, m_towerIndex, level, monster, m_row.SCENE);
  if (!m_battle) {
    m_inputLocked = false;
    return;
  }
  m_battle->setPosition({kBattleShift, 0});
  addChild(m_battle);
  setPosition({-kBattleShift, 0});
  showOverlays(false);
}

// The list covers both kinds of map, so panels that this one does not have are null and are
// skipped.
void TmxMapLayer::showOverlays(bool shown) {
  for (engine::Node* overlay : std::initializer_list<engine::Node*>{m_header, m_taskLayer, m_menu,
                                                                    m_mapNumber, m_buffLayer}) {
    if (overlay) overlay->setVisible(shown);
  }
}

void TmxMapLayer::switchBack() {
  if (!m_battle) return;
  // Read before the removal, after which the battle layer may no longer exist.
  const bool won = m_battle->isWin();
  m_battle->removeFromParent();
  m_battle = nullptr;
  SoundMgr::instance()->playBgMusic(m_row.SOUND);
  setPosition({0, 0});
  m_inputLocked = false;
  showOverlays(true);
  // The monster's cell is left untouched, so the avatar has to leave it, or the same fight would
  // start again.
  if (!won) {
    moveAvatarTo(m_previous);
    return;
  }
  // Emptying the cell keeps tick from starting the battle anew while the avatar stands on it.
  m_grid.getCell(m_current).type = CellType::Nothing;
  removeCellNode(m_current);
  // A map that is not random counts as cleared when its area holds neither a monster nor a
  // teleport. The caption then shows for two seconds before the opener's reset callback runs.
  if (!m_grid.isHasMonsterOrTeleportInArea(m_current) && !m_random) {
    m_cleared = true;
    m_caption->setVisible(true);
    after(kClearedPause, [this] { notifyResetGame(); });
  }
}

// Shared by a cleared map and the confirmed clearance panel, so the caption is hidden even if it
// was never shown.
void TmxMapLayer::notifyResetGame() {
  m_caption->setVisible(false);
  SoundMgr::instance()->playBgMusic(kMainMusic);
  if (m_reset) m_reset(this);
}

void TmxMapLayer::clearanceMakeSure() { notifyResetGame(); }

void TmxMapLayer::menuEventClose() {
  SoundMgr::instance()->playBgMusic(kMainMusic);
  // Closing a map that is already cleared, for instance during the two seconds of the caption,
  // still takes the reset path. For the Dan challenge that is the path that reports the success.
  const Callback& next = m_cleared ? m_reset : m_close;
  if (next) next(this);
}
