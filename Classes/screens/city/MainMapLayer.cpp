/*
 * Builds the hub from a scene file and turns touches into a drag of the ring or an opened screen.
 * Each building found by its tag is kept with a pointer to its row in kEntrances. A drag shifts
 * all buildings, wraps them with CityStrip and moves the landscape at half the pace. A tap goes
 * from buildingAt through the level gate to slideAndOpen, whose timer calls open. While m_sliding
 * is set, drags and taps are ignored and the frame callback takes over the wrapping.
 */
#include "Classes/screens/city/MainMapLayer.h"

#include <algorithm>

#include "Classes/player/LogicPlayer.h"
#include "Classes/screens/city/CityMap.h"
#include "Classes/screens/city/MainMenu.h"
#include "Classes/ui/Screens.h"
#include "Classes/ui/kit/Texts.h"
#include "Classes/ui/root/GameMainScene.h"
#include "cscommon/servant/ServantGrowth.h"
#include "cscommon/tables/GeneralTables.h"
#include "engine/Actions.h"
#include "engine/Content.h"

using namespace engine;

// The rows live in a constant table for the whole run, so buildings and the delayed open can keep
// pointers to them.
struct MainMapLayer::Entrance {
  std::string_view name;
  int tag;
  Node* (*screen)();
  /// The row of the table of features that gives the level needed; empty for none.
  std::string_view gate = {};
  /// How much narrower and lower than its armature the building is to the finger.
  Size margin = {};
};

namespace {

constexpr int kDiamondSummons = 2;

engine::Node* summoningHallOnDiamonds() { return Screens::summoningHall(kDiamondSummons); }

// Called when the building opens, so it uses the level the player has by then, not the one at the
// hub's creation.
engine::Node* danChallengeAtOwnLevel() {
  return Screens::danChallenge(LogicPlayer::instance()->DanLevel);
}

// Of two buildings under the finger, the earlier one opens.
constexpr MainMapLayer::Entrance kEntrances[] = {
    {"jiaowai", 10012, Screens::storyChapters, "", {120, 150}},
    {"lingmai", 10039, Screens::arena, "jing_ji_chang_kai_qi"},
    {"zhaohuan", 10019, summoningHallOnDiamonds},
    {"shilian", 10016, Screens::trialTower, "mi_jing_tan_suo_a"},
    {"xunlian", 10018, Screens::servantHall, "", {0, 150}},
    {"lingzhou", 10015, Screens::commandSpells, "ling_zhou_he_cheng_kai_qi"},
    {"suijiguanka", 10017, danChallengeAtOwnLevel, "ci_yuan_zhan_chang_a"},
    {"jingji", 10014, Screens::ladder},
};

constexpr std::string_view kSceneFile = "publish/MainScene.json";
constexpr int kHubTag = 1110111;
constexpr int kBookMarkerTag = 10039;
enum Z { kSceneZ = 1000, kMenuZ = 1005, kBoardZ = 2005 };

/// A touch that has dragged the city this far is no tap.
constexpr float kTapTolerance = 2;
constexpr float kLandscapePace = 0.5f;
constexpr float kSlidePointsPerSecond = 512;
constexpr float kComeRoundSeconds = 0.25f;

void showRootBackground(bool show) {
  if (Node* background = GameMainScene::getBackImageNode()) background->setVisible(show);
}

}  // namespace

bool MainMapLayer::init() {
  setName(kHubName);
  setTag(kHubTag);
  GameMainScene::addChatLayer();

  m_landscape = CityMap::create();
  addChild(m_landscape);
  Node* scene = Layouts::loadScene(kSceneFile);
  addChild(scene, kSceneZ);
  for (const Entrance& entrance : kEntrances) createCityStruct(*scene, entrance);
  reScaleToCity();
  markExperienceBooks();
  m_servantHall = Screens::servantHallAhead();
  addChild(MainMenu::create(), kMenuZ, kMenuTag);

  // During a slide, actions move the buildings, so wrapping is checked each frame; a drag does its
  // own in onTouchMoved.
  everyFrame([this] {
    if (m_sliding) wrapBuildings();
    reScaleToCity();
  });
  return true;
}

void MainMapLayer::createCityStruct(Node& scene, const Entrance& entrance) {
  Node* node = scene.childByTag(entrance.tag);
  // A building missing from the scene is reported and left out of m_buildings, so the others still
  // work and findBuilding returns null for it.
  if (!node) return Content::report(kSceneFile, "it lacks " + std::string(entrance.name));
  const Size size{node->size().width - entrance.margin.width,
                  node->size().height - entrance.margin.height};
  m_buildings.push_back({&entrance, node, size});
  m_strip.include(node->position().x, size.width);
}

void MainMapLayer::markExperienceBooks() {
  const Node* hall = findBuilding("xunlian");
  if (Node* marker = hall ? hall->childByTag(kBookMarkerTag) : nullptr) {
    marker->setVisible(holdsExperienceBook(LogicPlayer::instance()->ItemPack));
  }
}

Node* MainMapLayer::findBuilding(std::string_view name) {
  const auto found = std::ranges::find(
      m_buildings, name, [](const CityStruct& building) { return building.entrance->name; });
  return found == m_buildings.end() ? nullptr : found->node;
}

void MainMapLayer::onEnter() {
  UIBaseGuideLayer::onEnter();
  showRootBackground(false);
  // The flag is static and outlives the layer: the first entry sets it and goes on to show the
  // board, and later ones, even of a new hub, return here.
  if (std::exchange(m_bShow, true)) return isSetVisible();
  addChild(Screens::announcements(Screens::OpenedBy::Login), kBoardZ);
}

void MainMapLayer::onExit() { showRootBackground(true); }

void MainMapLayer::reScaleToCity() {
  for (const CityStruct& building : m_buildings) {
    building.node->setScale(CityStrip::scaleAt(building.node->worldPosition().x));
  }
}

void MainMapLayer::wrapBuildings() {
  for (const CityStruct& building : m_buildings) {
    Node& node = *building.node;
    const float x = m_strip.wrapped(node.position().x);
    // The exact comparison works because wrapped returns an unmoved x as it was. Without this test
    // the fade would start anew on every building at every call.
    if (x == node.position().x) continue;
    node.setX(x);
    // It comes round with its middle on the stage's edge, so half of it would pop up.
    node.setOpacity(0);
    node.runAction(act::fadeIn(kComeRoundSeconds));
  }
}

bool MainMapLayer::onTouchBegan(const Touch& touch) {
  m_dragged = 0;
  // Without the guide's mask a tap is judged on release. Under the mask the building opens as soon
  // as it is touched, and the level gate is not consulted.
  if (!hasShadeLayer()) return true;
  // The guide's mask lets through only what the finger points at, and asks for no level.
  const CityStruct* building = buildingAt(touch.position);
  if (building && !m_sliding) slideAndOpen(*building, touch.position.x);
  return false;
}

void MainMapLayer::onTouchMoved(const Touch& touch) {
  if (m_sliding) return;
  const float dx = touch.position.x - touch.previous.x;
  // The sum is signed, so moving 10 right and 9 back leaves 1, which is still within the tolerance
  // of a tap.
  m_dragged += dx;
  m_landscape->checkAndReload(dx * kLandscapePace);
  for (const CityStruct& building : m_buildings) {
    building.node->setX(building.node->position().x + dx);
  }
  wrapBuildings();
  reScaleToCity();
}

void MainMapLayer::onTouchEnded(const Touch& touch) {
  if (m_sliding || std::abs(m_dragged) >= kTapTolerance || GameMainScene::isActiveLayerParked()) {
    return;
  }
  const CityStruct* building = buildingAt(touch.position);
  if (!building) return;
  const std::string_view gate = building->entrance->gate;
  if (gate.empty() || showLevelTip(gate)) slideAndOpen(*building, touch.position.x);
}

// The tap area is centred on the node and shrinks with its present scale: a size of 200 at scale
// 0.5 reaches 50 to each side. The result points into m_buildings, which must not grow while it is
// in use.
const MainMapLayer::CityStruct* MainMapLayer::buildingAt(Vec2 point) const {
  const auto found = std::ranges::find_if(m_buildings, [point](const CityStruct& building) {
    const float scale = building.node->scale().x;
    const Size size{building.size.width * scale, building.size.height * scale};
    return Rect{building.node->position() - size.center(), size}.contains(point);
  });
  return found == m_buildings.end() ? nullptr : &*found;
}

bool MainMapLayer::showLevelTip(std::string_view feature) {
  const int level =
      FunctionopenTable::instance()->getFunctionopenElement(std::string(feature)).CONDITIONS;
  if (LogicPlayer::instance()->BaseLevel >= level) return true;
  GameMainScene::showTips(uiText("zhao_huan_shi_deng_ji_kai_qi_ti_shi", level));
  return false;
}

// Brings the touched point, not the building's own middle, to the centre of the stage. A touch 256
// right of the centre gives a distance of -256, which takes half a second and slides the landscape
// by -128.
void MainMapLayer::slideAndOpen(const CityStruct& building, float touchX) {
  const float distance = kStageCenter.x - touchX;
  const float seconds = std::abs(distance) / kSlidePointsPerSecond;
  m_sliding = true;
  for (const CityStruct& each : m_buildings) {
    each.node->runAction(act::moveBy(seconds, {distance, 0}));
  }
  m_landscape->SetRunAction(static_cast<float>(CityStrip::landscapeSlide(distance)), seconds);
  // The screen is created only when the slide has run its time, the same time that the buildings'
  // moves are given.
  after(seconds, [this, entrance = building.entrance] { open(*entrance); });
}

void MainMapLayer::open(const Entrance& entrance) {
  m_sliding = false;
  setMainMapEnd(entrance.name);
  GameMainScene::switchActiveLayer(entrance.screen());
}
