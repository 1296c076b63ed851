/*
 * Builds a tile map the player walks on and keeps its cells, figures and fog in step. init reads
 * the map's row, fills the grid from tile layers and objects, finds the start cell, then adds the
 * avatar, marker, talks and header. The grid holds what a cell means and m_cellNodes the node that
 * shows it, so a change to one usually needs a change to the other. onEnter and onExit bracket the
 * timer and the hidden background. Calls from the companions change cells through the same helpers
 * and report events and monsters to the server.
 */
#include "Classes/screens/tilemap/TmxMapLayer.h"

#include <cstdlib>
#include <string>

#include "Classes/device/SoundMgr.h"
#include "Classes/modules/RandomTowerModule.h"
#include "Classes/player/LogicPlayer.h"
#include "Classes/screens/tilemap/TalkEventLayer.h"
#include "Classes/screens/tilemap/TmxMapPlayerLayer.h"
#include "Classes/screens/tilemap/TowerBattleLayer.h"
#include "Classes/ui/kit/StackedGroup.h"
#include "Classes/ui/kit/Texts.h"
#include "Classes/ui/kit/TouchPriority.h"
#include "Classes/ui/root/GameMainScene.h"
#include "Classes/ui/servant/ModelStage.h"
#include "Classes/ui/servant/ServantLook.h"
#include "Classes/ui/widgets/CCMenuItemSpriteSimple.h"
#include "cscommon/lookups/CellMapTableUtil.h"
#include "cscommon/lookups/MapObjects.h"
#include "cscommon/lookups/TowerMasks.h"
#include "engine/armature/Armature.h"
#include "engine/draw/Image.h"
#include "engine/draw/Sprite.h"
#include "engine/draw/Texture.h"
#include "engine/map/TileMap.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/TouchGroup.h"

using engine::Node;
using engine::Vec2;
using MapGeometry::kCellSize;

namespace {

constexpr float kTickSeconds = 0.1f;
constexpr int kObjectZ = 0;
constexpr int kMonsterZ = 1;
constexpr int kFogZ = 2;
constexpr int kMarkerZ = 50;
constexpr int kAvatarZ = 100;
// The header, button and caption are children of the layer, while the values above order children
// of the map node. So 99 here is not weighed against the avatar's 100, and these three stay put
// when the camera moves the map.
constexpr int kHeaderZ = 99;
constexpr int kBackButtonZ = 100;
constexpr int kCaptionZ = 1001;
constexpr Vec2 kBackButtonPosition = {80, 584};
constexpr Vec2 kStageMiddle = {512, 307};
constexpr float kFogScale = 26.75f;
constexpr float kChangedFigureScale = 0.6f;
constexpr engine::Color kCaptionColor = {0, 255, 0};
constexpr std::string_view kShadow = "battle/shader.png";
constexpr std::string_view kHeader = "theme/header.png";
// Centred on x 512, the strip runs from -6 to 1030, so its two end slices of 6 pixels fall outside
// a stage 1024 wide.
constexpr engine::Size kHeaderSize = {1036, MapGeometry::kHeaderBand};
/// A talk of EVENT 5 only plays while the tower's story part is not cleared.
constexpr int kStoryTalk = 5;
constexpr int kClearanceEvent = 10;

// One row that names the map is enough to make it a random map.
bool listsRandomEvents(int mapId) {
  for (const MapeventElement& row : MapeventTable::instance()->getAllMapeventElement()) {
    if (row.CHECKPOINTID == mapId) return true;
  }
  return false;
}

/// The figure of a hero or a monster id standing, with its shadow; a placeholder for a model that
/// has no row.
engine::Armature* standingFigure(int fighterId) {
  const ModelElement& model = ServantLook::modelOfFighter(fighterId);
  engine::Armature* figure = ModelStage::createFigure(model);
  if (!figure) figure = engine::Armature::createPlaceholder();
  figure->play("stand", engine::Armature::Repeat::Loop);
  figure->setRotationY(0);
  // At -1 the shadow is drawn behind the figure, and as its child it follows the figure's scale
  // and rotation.
  figure->addChild(engine::Sprite::create(kShadow), -1);
  return figure;
}

// In next-level mode the tower's entry is taken to be one level behind the map being opened: level
// 3 gives 4 there and 3 in the other modes.
int randomTowerLevel(int level, UseRuneType mode) {
  return mode == UseRuneType::RandomTowerNextLevel ? level + 1 : level;
}

}  // namespace

bool TmxMapLayer::init(int towerIndex, unsigned cellMapId, int64_t killedMonsterMask,
                       int startMonsterIndex, Callback close, Callback reset, UseRuneType mode,
                       AllBuffDisplay buffs) {
  m_towerIndex = towerIndex;
  m_mode = mode;
  m_close = std::move(close);
  m_reset = std::move(reset);
  m_buffs = std::move(buffs);
  const int mapId = static_cast<int>(cellMapId);
  if (!CellMapTable::instance()->isHasCellMapElement(mapId)) return false;
  m_row = CellMapTable::instance()->getCellMapElement(mapId);
  m_random = listsRandomEvents(mapId);
  // Has to be filled before buildMap, because placeRandomEvent looks its objects up here. When
  // several rows name one object, try_emplace keeps the first. On a normal map the lookup stays
  // empty, so no random event is placed.
  if (m_random) {
    for (const MapeventElement& row : MapeventTable::instance()->getAllMapeventElement()) {
      m_eventOfObject.try_emplace(row.OBJECTID, row);
    }
  }
  if (!buildMap(killedMonsterMask)) return false;
  const std::optional<CellIndex> start = startCell(startMonsterIndex);
  if (!start) return false;
  m_current = m_previous = *start;

  SoundMgr::instance()->playBgMusic(m_row.SOUND);
  m_avatar = TmxMapPlayerLayer::create(m_grid.rows(), [this] { repositionMap(); });
  m_avatar->setPosition(mapIndexToMapPos(*start));
  m_mapNode->addChild(m_avatar, kAvatarZ);
  buildCaption();
  // The avatar has not taken a step yet, so its callback has not run and the camera is set once by
  // hand. This reads m_avatar and m_bounds, so both must exist by now.
  repositionMap();

  m_marker = engine::Armature::create("cocosui/point/quanquan.ExportJson", "quanquan");
  m_marker->setName("tmx_target");
  m_marker->setVisible(false);
  m_mapNode->addChild(m_marker, kMarkerZ);
  m_talk = TalkEventLayer::create(*this, m_grid, mapId);
  addChild(m_talk);
  addHeader();
  if (m_random) {
    initRandomMap();
  } else {
    addBackButton();
  }
  setTouchEnabled(true);
  setTouchPriority(0);
  setSwallowsTouches(false);
  return true;
}

// The ground layer "map1" sets the size of the grid, so a map without it fails before any node is
// added; "map2" may be absent. The grid and the node slots must be sized before the layers and
// objects are read into them.
bool TmxMapLayer::buildMap(int64_t killedMonsterMask) {
  m_tileMap = engine::TileMap::create(m_row.NAME);
  const engine::TileLayer* ground = m_tileMap->layer("map1");
  if (!ground) return false;
  m_mapNode = Node::create();
  addChild(m_mapNode);
  m_mapNode->addChild(m_tileMap);
  m_grid.reset(ground->columns, ground->rows);
  // One slot for each cell, column after column: with 20 columns and 15 rows there are 300 slots,
  // and cell (3, 4) has slot 3 * 15 + 4 = 49. touchedCell relies on the same order.
  m_cellNodes.assign(static_cast<size_t>(ground->columns) * ground->rows, nullptr);
  readMapLayer("map1");
  readMapLayer("map2");
  readObjLayer(killedMonsterMask);
  m_bounds = MapGeometry::offsetBounds(m_grid.columns(), m_grid.rows());
  return true;
}

void TmxMapLayer::readMapLayer(std::string_view name) {
  const engine::TileLayer* layer = m_tileMap->layer(name);
  if (!layer) return;
  for (int x = 0; x < m_grid.columns(); ++x) {
    for (int y = 0; y < m_grid.rows(); ++y) {
      const auto type = m_tileMap->tileProperty(*layer, x, y, "type");
      // Only a "type" that reads as 0 blocks; text that is not a number also reads as 0. A tile
      // without the property leaves the cell as it is, so a cell is blocked as soon as one of the
      // two layers blocks it.
      if (type && std::atoi(type->c_str()) == 0) m_grid.getCell(x, y).blocked = true;
    }
  }
}

// The object's name is its id, and the id's class decides what is placed. Objects of other classes
// are passed over.
void TmxMapLayer::readObjLayer(int64_t killedMonsterMask) {
  for (const engine::MapObject& object : m_tileMap->objects("obj1")) {
    const int id = std::atoi(object.name.c_str());
    const CellIndex cell = MapGeometry::objectCell(object.position, m_grid.rows());
    // An object off the grid has no cell to stand in.
    if (!m_grid.contains(cell)) continue;
    switch (mapObjectClass(id)) {
      case MapObjectClass::Teleport: placeTeleport(object, cell, id); break;
      case MapObjectClass::Monster: placeMonster(object, cell, id, killedMonsterMask); break;
      case MapObjectClass::RandomEvent: placeRandomEvent(cell, id); break;
      default: break;
    }
  }
}

void TmxMapLayer::addCellNode(CellIndex cell, Node* node, Vec2 position, int z) {
  node->setPosition(position);
  m_mapNode->addChild(node, z);
  // A cell shows one node at most: when a second object lands on the same cell, its node replaces
  // the first.
  removeCellNode(cell);
  m_cellNodes[static_cast<size_t>(cell.x) * m_grid.rows() + cell.y] = node;
}

void TmxMapLayer::removeCellNode(CellIndex cell) {
  Node*& node = m_cellNodes[static_cast<size_t>(cell.x) * m_grid.rows() + cell.y];
  // The map node owns the figure, so the slot must be nulled together with the removal;
  // touchedCell would otherwise ask a node that may be gone.
  if (node) node->removeFromParent();
  node = nullptr;
}

void TmxMapLayer::placeTeleport(const engine::MapObject& object, CellIndex cell, int id) {
  MapCell& mapCell = m_grid.getCell(cell);
  mapCell.type = CellType::Teleport;
  mapCell.id = id;
  const TeleportElement& teleport = TeleportTable::instance()->getTeleportElement(id);
  addCellNode(cell, engine::Sprite::create(teleport.PICTURE),
              MapGeometry::objectNodePosition(object.position), kObjectZ);
}

// A monster is left out when its bit is set in the mask or its group has no row. Both checks come
// before the cell is written, so a skipped monster leaves no trace in the grid.
void TmxMapLayer::placeMonster(const engine::MapObject& object, CellIndex cell, int id,
                               int64_t mask) {
  const int number = CellMapTableUtil::instance()->getCellMonsterIndex(m_row.ID, cell.x, cell.y);
  if (TowerMasks::isSet(mask, number)) return;
  if (!MonsterGroupTable::instance()->isHasMonsterGroupElement(id)) return;
  const MonsterGroupElement& group = MonsterGroupTable::instance()->getMonsterGroupElement(id);
  const auto dir = object.properties.find("dir");
  const bool mirrored = dir != object.properties.end() && std::atoi(dir->second.c_str()) == 1;
  engine::Armature* figure = standingFigure(group.MONSTER);
  if (mirrored) figure->setRotationY(180);
  MapCell& mapCell = m_grid.getCell(cell);
  mapCell.type = CellType::Monster;
  // The cell keeps the id of the group, which is also the object's id, and not the id of the
  // monster whose figure is shown.
  mapCell.id = id;
  addCellNode(cell, figure, MapGeometry::objectNodePosition(object.position), kMonsterZ);
}

void TmxMapLayer::placeRandomEvent(CellIndex cell, int id) {
  const PBRandomTowerItemWraper tower = LogicPlayer::instance()->getRandomTower(m_towerIndex);
  const int event = CellMapTableUtil::instance()->getCellRandomEventIndex(m_row.ID, cell.x, cell.y);
  // The mask is kept by level, so it must be read for the level this map stands for, which in
  // next-level mode is the one after the stored level.
  const int64_t touched =
      TowerMasks::levelMask(tower.TouchedEventGroup, randomTowerLevel(tower.Level, m_mode));
  if (TowerMasks::isSet(touched, event)) return;
  const auto row = m_eventOfObject.find(id);
  if (row == m_eventOfObject.end()) return;
  if (row->second.EVENT == kStoryTalk && tower.IsClearance != 0) return;
  MapCell& mapCell = m_grid.getCell(cell);
  mapCell.type = CellType::RandomEvent;
  mapCell.id = id;
  // Other events get no picture: the cell carries them unseen. For this one the row's ID names the
  // teleport whose picture is shown, whereas randomDelivery reads the same field as a column.
  if (row->second.EVENT == kClearanceEvent) {
    const TeleportElement& sprite = TeleportTable::instance()->getTeleportElement(row->second.ID);
    addCellNode(cell, engine::Sprite::create(sprite.PICTURE), mapIndexToMapPos(cell), kObjectZ);
  }
}

// A given monster comes first, then in RandomTower mode the tower's last event, then the start
// cell of the map's row. Next-level mode skips the last event and so begins at the row's cell. A
// start off the grid gives nothing, and init fails.
std::optional<CellIndex> TmxMapLayer::startCell(int startMonsterIndex) const {
  CellIndex start = {m_row.COORDINATE1, m_row.COORDINATE2};
  const CellMapTableUtil& maps = *CellMapTableUtil::instance();
  if (startMonsterIndex != -1) {
    const MonsterIndex monster = maps.getMapMonsterCellIndex(m_row.ID, startMonsterIndex);
    start = {monster.col, monster.row};
  } else if (m_mode == UseRuneType::RandomTower) {
    const int lastEvent = LogicPlayer::instance()->getRandomTower(m_towerIndex).LastEvent;
    if (lastEvent != -1) {
      const RandomEventIndex event = maps.getMapRandomEventCellIndex(m_row.ID, lastEvent);
      start = {event.col, event.row};
    }
  }
  if (!m_grid.contains(start)) return std::nullopt;
  return start;
}

void TmxMapLayer::buildCaption() {
  std::string name(m_row.TEXT);
  // In the Dan challenge the name comes from the first battle row that uses this map; without such
  // a row it stays empty rather than falling back to the map's own text.
  if (m_towerIndex == TowerBattleLayer::kDanChallenge) {
    name.clear();
    for (const RamdonbattleElement& row :
         RamdonbattleTable::instance()->getAllRamdonbattleElement()) {
      if (row.MAP == m_row.ID) {
        name = row.NAME;
        break;
      }
    }
  }
  m_caption = engine::Label::create(
      uiText("tong_guan_guan_qia_ti_shi", name),
      {.font = "fonts/stxihei.ttf", .size = 32, .outline = 3, .shadow = {2, -2}});
  m_caption->setColor(kCaptionColor);
  m_caption->setName("tmx_cleared_caption");
  m_caption->setPosition(kStageMiddle);
  m_caption->setVisible(false);
  addChild(m_caption, kCaptionZ);
}

void TmxMapLayer::addHeader() {
  // The strip under the back button and the currency bar, as every page has: the map's top row
  // scrolls out from under it, and with the map at its lowest the strip, not the void, fills the
  // band above it.
  auto* header = engine::ImageView::create(kHeader);
  header->setSlice({.left = 6, .right = 6});
  header->setFixedSize(kHeaderSize);
  // Twice the middle's y is the stage's height, 614, so the strip's upper edge meets the top of
  // the stage.
  header->setPosition({kStageMiddle.x, 2 * kStageMiddle.y - kHeaderSize.height / 2});
  header->setName("tmx_header");
  addChild(header, kHeaderZ);
  m_header = header;
}

void TmxMapLayer::addBackButton() {
  engine::TouchGroup* menu = StackedGroup::create(TouchPriority::Window);
  m_backButton =
      CCMenuItemSpriteSimple::create("cocosui/tt_fanhui.png", [this] { menuEventClose(); });
  m_backButton->setName("tmx_back");
  m_backButton->setPosition(kBackButtonPosition);
  menu->addChild(m_backButton);
  addChild(menu, kBackButtonZ);
}

void TmxMapLayer::onEnter() {
  engine::Layer::onEnter();
  if (Node* background = GameMainScene::getBackImageNode()) background->setVisible(false);
  // Random maps have no fog: m_fog stays empty there, and clearFog takes that as its sign to do
  // nothing.
  if (!m_random) createFogOfWar();
  m_tick = every(kTickSeconds, [this] { tick(); });
}

void TmxMapLayer::onExit() {
  cancel(m_tick);
  if (m_fog) m_fog.reset();
  if (Node* background = GameMainScene::getBackImageNode()) background->setVisible(true);
  // A random tower's buffs stay with the line-up only up to the tower's next level.
  if (m_random && !m_toNextLevel) LogicPlayer::instance()->cleanBattleBuff();
  engine::Layer::onExit();
}

void TmxMapLayer::createFogOfWar() {
  if (m_fog) return;
  m_fog.emplace(m_grid.columns(), m_grid.rows());
  // The texture is held as a member because clearFog later writes new pixels into it, so the
  // sprite need not be built again.
  m_fogTexture = std::make_shared<engine::Texture>(
      engine::Image::fromAlpha(m_fog->width(), m_fog->height(), m_fog->alpha()));
  engine::Sprite* fog = engine::Sprite::create(engine::Picture::of(m_fogTexture));
  fog->setName("tmx_fog");
  fog->setAnchor({0.5f, 0.5f});
  fog->setPosition({static_cast<float>(kCellSize * m_grid.columns() / 2),
                    static_cast<float>(kCellSize * m_grid.rows() / 2)});
  fog->setScale(kFogScale);
  m_mapNode->addChild(fog, kFogZ);
}

void TmxMapLayer::clearFog() {
  if (!m_fog) return;
  // The avatar and the fog are both children of the map node, so the avatar's position can be used
  // without the camera's offset.
  m_fog->clearAround(m_avatar->position());
  m_fogTexture->update(engine::Image::fromAlpha(m_fog->width(), m_fog->height(), m_fog->alpha()));
}

void TmxMapLayer::SetMonsterDisappear(int objectId, bool silent) {
  if (!m_grid.isHasspeciallyId(objectId)) return;
  const CellIndex cell = m_grid.getIndexfromId(objectId);
  // The monster's number is worked out from its cell, so it does not depend on the id that is
  // wiped below.
  if (!silent) {
    const int monster = CellMapTableUtil::instance()->getCellMonsterIndex(m_row.ID, cell.x, cell.y);
    RandomTowerModule::instance()->requestRandomTowerKeepNotDeadMonster(m_towerIndex, levelIndex(),
                                                                        monster);
  }
  removeCellNode(cell);
  MapCell& mapCell = m_grid.getCell(cell);
  mapCell.type = CellType::Nothing;
  mapCell.id = -1;
}

void TmxMapLayer::changeImage(int objectId, int heroId) {
  if (!m_grid.isHasspeciallyId(objectId)) return;
  const CellIndex cell = m_grid.getIndexfromId(objectId);
  removeCellNode(cell);
  // For an unknown hero the cell just stays empty, since the old figure is already gone.
  if (HeroTable::instance()->isHasHeroElement(heroId)) {
    engine::Armature* figure = standingFigure(heroId);
    figure->setScale(kChangedFigureScale);
    addCellNode(cell, figure, mapIndexToMapPos(cell), kMonsterZ);
  }
  // Only the type is cleared, so touchedCell no longer finds a monster here; the id stays, unlike
  // in SetMonsterDisappear.
  m_grid.getCell(cell).type = CellType::Nothing;
}

// The event is looked up by m_current, so the avatar's current cell must still be the event's when
// the answer arrives. Only a successful talk with an answer is reported and cleared from its cell.
void TmxMapLayer::setTalkEventAnswer(bool success, int type, const std::vector<int>& monsters) {
  if (success && type == static_cast<int>(RandomTalkEventType::WithAnswer)) {
    const int event =
        CellMapTableUtil::instance()->getCellRandomEventIndex(m_row.ID, m_current.x, m_current.y);
    RandomTowerModule::instance()->requestRandomTowerKeepTriggerEvent(m_towerIndex, levelIndex(),
                                                                      event);
    keepAllNotKillMonster(monsters);
    m_grid.getCell(m_current).type = CellType::Nothing;
  }
  // Both flags drop whatever the outcome, or a failed or plain talk would leave the map marked as
  // busy.
  m_promptOpen = false;
  m_eventBusy = false;
}

void TmxMapLayer::keepAllNotKillMonster(const std::vector<int>& monsters) {
  for (const int monster : monsters) {
    if (monster == -1) continue;
    RandomTowerModule::instance()->requestRandomTowerKeepNotDeadMonster(m_towerIndex, levelIndex(),
                                                                        monster);
  }
}

void TmxMapLayer::randomDelivery(const MapeventElement& row) {
  if (m_teleportLatch) return;
  // The latch goes up even when the target lies off the grid and nobody moves; until it is
  // lowered, further deliveries are ignored.
  m_teleportLatch = true;
  const CellIndex target = {row.ID, row.NUM};
  if (m_grid.contains(target)) moveAvatarTo(target);
}
