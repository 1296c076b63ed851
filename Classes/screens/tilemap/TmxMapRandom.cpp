// The random side of the tile map: the panels of a random tower's map, its event cells and what
// the prompts and talks report back.

#include <cstdlib>
#include <ctime>

#include <fmt/core.h>

#include "Classes/device/SoundMgr.h"
#include "Classes/modules/RandomTowerModule.h"
#include "Classes/player/LogicPlayer.h"
#include "Classes/screens/tilemap/PrompLayer.h"
#include "Classes/screens/tilemap/RandomMapPanels.h"
#include "Classes/screens/tilemap/TalkEventLayer.h"
#include "Classes/screens/tilemap/TmxMapLayer.h"
#include "Classes/screens/tilemap/TmxMapPlayerLayer.h"
#include "Classes/ui/kit/LayoutLayer.h"
#include "Classes/ui/kit/Texts.h"
#include "Classes/ui/kit/UIUtil.h"
#include "cscommon/base/Arithmetic.h"
#include "cscommon/lookups/CellMapTableUtil.h"
#include "cscommon/lookups/MonsterGroupTableUtil.h"
#include "engine/Actions.h"
#include "engine/Director.h"

namespace {

constexpr float kSlideSeconds = 0.2f;
// Opening moves the task panel left by this distance and closing moves it right by the same, so a
// full cycle brings it back where it started.
constexpr float kSlide = 415;
/// The caption's centre, in the header between the back button and the task tab.
constexpr engine::Vec2 kMapNumberCentre = {160, 586};
constexpr engine::Vec2 kStageCentre = {512, 307};
constexpr int kPanelZ = 100;
// Levels count from 0, so 4 is the fifth map and the last one with a caption.
constexpr int kLastLevel = 4;

/// A layout of the map's own, in a touch group at the priority.
class MapOverlay : public LayoutLayer {
 public:
  static MapOverlay* create(std::string_view file, int priority) {
    return engine::create<MapOverlay>(file, priority);
  }
  bool init(std::string_view file, int priority) {
    loadLayout(file, priority);
    return true;
  }
  using LayoutLayer::m_layout;
};

// The cast is unchecked: pass only layers made by MapOverlay::create, as m_menu and m_mapNumber
// are, and only after initRandomMap has made them.
MapOverlay& overlay(LayoutLayer* layer) { return *static_cast<MapOverlay*>(layer); }

// One clock for the whole program, created on first use and empty until setRandomClock fills it.
std::function<long()>& randomClock() {
  static std::function<long()> clock;
  return clock;
}

// An installed clock wins; otherwise the engine's time is taken in whole seconds, so the seed
// changes once a second.
long randomSeed() {
  if (const auto& clock = randomClock()) return clock();
  return static_cast<long>(
      std::chrono::system_clock::to_time_t(engine::Director::instance()->now()));
}

// The values match the EVENT column, which randomEvent casts to this type; renumbering them would
// send table rows to the wrong handler.
enum class EventKind {
  Prize = 1,
  SlotMachine = 2,
  SecretShop = 3,
  Teleport = 4,
  TalkWithAnswer = 5,
  OtherPrize = 6,
  Buff = 7,
  TalkAhead = 8,
  Ambush = 9,
  Clearance = 10,
};

// A roll gives 0 to 99 and passes when it is below CHANCE: 30 passes for 0 to 29, 100 always
// passes and 0 never does.
constexpr int kChanceRoll = 100;

}  // namespace

// Returns a number from a to a + n - 1; with a = 0 and n = 3, a raw draw of 7 gives 1. The
// generator is seeded anew on each call, so calls with the same seed and the same n agree. n must
// be above zero, because it is the divisor.
int TmxMapLayer::getRandomNumber(int a, int n) {
  srand48(randomSeed());
  return a + static_cast<int>(lrand48() % n);
}

// Replaces the seed source for every map at once; an empty function brings back the engine's time.
void TmxMapLayer::setRandomClock(std::function<long()> clock) { randomClock() = std::move(clock); }

// Builds the panels that only a random tower's map has. The caption layer has to exist before
// addCheckpointTips, which writes into it without a null check.
void TmxMapLayer::initRandomMap() {
  const PBRandomTowerItemWraper tower = LogicPlayer::instance()->getRandomTower(m_towerIndex);
  m_taskLayer = RandomTaskLayer::create(*this, tower.IsClearance, tower.CompleteTask, m_towerIndex);
  addChild(m_taskLayer, kPanelZ);

  m_menu = MapOverlay::create("cocosui/TmxMenuLayer.json", TouchPriority::Window);
  addChild(m_menu, kPanelZ);
  overlay(m_menu).m_layout.onTap("dybtn_back", [this] { menuEventRandomBack(); });
  overlay(m_menu).m_layout.onTap("dybtn_Spread", [this] { oPenTaskList(); });

  m_mapNumber = MapOverlay::create("cocosui/mapNumber.json", TouchPriority::Window);
  // The caption's layout lies in the middle of the stage.
  m_mapNumber->setPosition(
      {kMapNumberCentre.x - kStageCentre.x, kMapNumberCentre.y - kStageCentre.y});
  addChild(m_mapNumber, kPanelZ);
  // applyTeleport builds the next level before it reports the finished one, so the player's state
  // still holds the old level here and one is added. With Level 0 the new map is captioned as
  // level 1, which is the text "di_2_zhang_di_tu".
  addCheckpointTips(m_mode == UseRuneType::RandomTowerNextLevel ? clampedSum(tower.Level, 1)
                                                                : tower.Level);

  m_buffLayer = RandomBuffLayer::create(*this, m_buffs);
  addChild(m_buffLayer, kPanelZ);
}

// Levels 0 to 4 map to the texts di_1 to di_5; any other level leaves the caption as it was.
void TmxMapLayer::addCheckpointTips(int level) {
  if (level < 0 || level > kLastLevel) return;
  overlay(m_mapNumber)
      .m_layout.setText("dylab_mapNum", uiText(fmt::format("di_{}_zhang_di_tu", level + 1)));
}

// The spread button is hidden and disabled along with the slide. The move is relative, so a second
// tap while the panel is out would push it another 415 to the left.
void TmxMapLayer::oPenTaskList() {
  if (!m_taskLayer) return;
  const Layout& menu = overlay(m_menu).m_layout;
  menu.setVisible("dybtn_Spread", false);
  menu.setEnabled("dybtn_Spread", false);
  m_taskLayer->runAction(engine::act::moveBy(kSlideSeconds, {-kSlide, 0}));
  m_taskLayer->setBtnVisible();
}

// Undoes oPenTaskList step by step and must follow it, since the slide back is relative too.
void TmxMapLayer::closeTaskList() {
  if (!m_taskLayer) return;
  m_taskLayer->runAction(engine::act::moveBy(kSlideSeconds, {kSlide, 0}));
  const Layout& menu = overlay(m_menu).m_layout;
  menu.setVisible("dybtn_Spread", true);
  menu.setEnabled("dybtn_Spread", true);
}

// The flag decides whether the tap counts; setBright in setBackEnabled is not relied on to block
// it.
void TmxMapLayer::menuEventRandomBack() {
  if (!m_backEnabled) return;
  SoundMgr::instance()->playBgMusic("sound/main.mp3");
  if (m_close) m_close(this);
}

// Without the menu neither the flag nor the button changes, so maps that lack it may call this
// freely.
void TmxMapLayer::setBackEnabled(bool enabled) {
  if (!m_menu) return;
  m_backEnabled = enabled;
  overlay(m_menu).m_layout.get("dybtn_back").setBright(enabled);
}

void TmxMapLayer::activateButtun() { setBackEnabled(true); }

// The server is told first, then the panel marks the task; without a task panel neither happens.
void TmxMapLayer::completeTask(int task) {
  if (!m_taskLayer) return;
  RandomTowerModule::instance()->requestRandomTowerKeepCompleteTask(m_towerIndex, task);
  m_taskLayer->addCompleteTask(task);
}

// The server knows an event by its index in the map's cell table, not by its object id, so the
// index is looked up from the cell's coordinates.
void TmxMapLayer::keepTriggerEvent(CellIndex cell) {
  const int event = CellMapTableUtil::instance()->getCellRandomEventIndex(m_row.ID, cell.x, cell.y);
  RandomTowerModule::instance()->requestRandomTowerKeepTriggerEvent(m_towerIndex, levelIndex(),
                                                                    event);
}

// tick calls this for as long as the avatar stands on an event cell, and m_eventBusy keeps a
// running event from being started again. Rows that share the object id are alternatives, and one
// of them is drawn.
void TmxMapLayer::randomEvent(int objectId, CellIndex cell) {
  if (m_eventBusy) return;
  std::vector<MapeventElement> rows;
  for (const MapeventElement& row : MapeventTable::instance()->getAllMapeventElement()) {
    if (row.OBJECTID == objectId) rows.push_back(row);
  }
  // Leaves before the latch is set and before the draw, which would otherwise divide by a row
  // count of zero.
  if (rows.empty()) return;
  m_eventBusy = true;
  m_eventRow = rows[getRandomNumber(0, static_cast<int>(rows.size()))];
  switch (static_cast<EventKind>(m_eventRow.EVENT)) {
    case EventKind::Prize:
    case EventKind::OtherPrize:
      return PromptRandomEvent(m_eventRow, cell, static_cast<int>(RandomPromptEvent::Prize));
    case EventKind::SlotMachine:
      return PromptRandomEvent(m_eventRow, cell, static_cast<int>(RandomPromptEvent::SlotMachine));
    case EventKind::SecretShop:
      return PromptRandomEvent(m_eventRow, cell, static_cast<int>(RandomPromptEvent::SecretShop));
    case EventKind::Teleport:
      return PromptRandomEvent(m_eventRow, cell, static_cast<int>(RandomPromptEvent::Teleport));
    case EventKind::Buff:
      return PromptRandomEvent(m_eventRow, cell, static_cast<int>(RandomPromptEvent::Buff));
    case EventKind::Ambush:
      return PromptRandomEvent(m_eventRow, cell, static_cast<int>(RandomPromptEvent::Battle));
    case EventKind::TalkWithAnswer:
      return disposableEvent(m_eventRow, cell, static_cast<int>(RandomTalkEventType::WithAnswer));
    case EventKind::TalkAhead:
      return disposableEvent(m_eventRow, cell, static_cast<int>(RandomTalkEventType::Ahead));
    case EventKind::Clearance: return judgeClearanceEvent();
    // An event of no known kind would silence every later one, the clearance included.
    default: m_eventBusy = false; return;
  }
}

// The event is reported before the chance is rolled, and the cell is emptied at the end, so the
// event is used up whether or not the roll passes.
void TmxMapLayer::PromptRandomEvent(const MapeventElement& row, CellIndex cell, int kind) {
  keepTriggerEvent(cell);
  if (getRandomNumber(0, kChanceRoll) < row.CHANCE) {
    stopWalk();
    if (kind == static_cast<int>(RandomPromptEvent::Battle)) {
      // An ambush asks no stamina; a group without a row starts nothing.
      if (MonsterGroupTable::instance()->isHasMonsterGroupElement(row.ID)) {
        const auto enemy = MonsterGroupTableUtil::getMonsterServants(
            MonsterGroupTable::instance()->getMonsterGroupElement(row.ID));
        BattleState state = BattleState::makeBattleState(
            LogicPlayer::instance()->getActiveBattleArray(), enemy, static_cast<int>(lrand48()));
        // TowerBattleLayer reads this kind to choose the module that reports the victory.
        state.kind = static_cast<uint32_t>(m_mode);
        // An event's battle has no monster number from the cell table, so the group's id is passed
        // in its place.
        switchToBattleField(state, levelIndex(), row.ID);
      }
    } else {
      // While this is set, onTouchEnded ignores touches and the avatar cannot be sent off behind
      // the prompt.
      m_promptOpen = true;
      if (kind == static_cast<int>(RandomPromptEvent::Buff)) {
        // The server and the buff panel get the same id, so the panel shows the buff without
        // waiting for an answer.
        RandomTowerModule::instance()->requestRandomTowerAddBuff(m_towerIndex, row.ID);
        m_buffLayer->addEntireBuff(row.ID);
      }
      PrompLayer* prompt = PrompLayer::create(row, static_cast<RandomPromptEvent>(kind), *this);
      addChild(prompt, kPanelZ);
      setBackEnabled(false);
    }
  }
  // Were the cell left as it is, the next tick would find the event again once the latch below is
  // released.
  m_grid.getCell(cell).type = CellType::Nothing;
  m_eventBusy = false;
}

// A talk of the Ahead type is used up at once, reported and its cell emptied, before the chance is
// rolled. A talk with an answer leaves its cell in place here.
void TmxMapLayer::disposableEvent(const MapeventElement& row, CellIndex cell, int type) {
  if (type == static_cast<int>(RandomTalkEventType::Ahead)) {
    keepTriggerEvent(cell);
    m_grid.getCell(m_current).type = CellType::Nothing;
  }
  if (getRandomNumber(0, kChanceRoll) < row.CHANCE) {
    stopWalk();
    // The steps keep the order of the table's rows.
    std::vector<EventElement> steps;
    for (const EventElement& step : EventTable::instance()->getAllEventElement()) {
      if (step.EVENTID == row.ID) steps.push_back(step);
    }
    if (steps.empty()) {
      // With no steps there is no talk to wait for, so the latch is released here and later events
      // can still fire.
      m_eventBusy = false;
      return;
    }
    // The function returns with m_eventBusy still set, so no other event starts over the running
    // talk.
    m_talk->addEventSet(std::move(steps), type);
    setBackEnabled(false);
    return;
  }
  m_eventBusy = false;
}

// Compares the finished tasks with the number needed: 5 for a first clearance, 4 once the tower
// has been cleared. IsClearance 0 with TaskDegree 5 gives FirstClearance, while 0 with 4 gives
// TasksLeft.
void TmxMapLayer::judgeClearanceEvent() {
  const PBRandomTowerItemWraper tower = LogicPlayer::instance()->getRandomTower(m_towerIndex);
  RandomTowerModule& module = *RandomTowerModule::instance();
  // Stays empty when IsClearance is neither 0 nor 1, and then no panel opens.
  std::optional<AnswerType> answer;
  if (tower.IsClearance == 0) {
    if (tower.TaskDegree == 5) {
      module.requestClearanceRandomTower(m_towerIndex);
      // The second argument tells the rewards apart: 0 for the first clearance, 1 for a replay.
      module.requestRandomTowerClearanceEventReward(m_row.ID, 0);
      answer = AnswerType::FirstClearance;
    } else {
      answer = AnswerType::TasksLeft;
    }
  } else if (tower.IsClearance == 1) {
    if (tower.TaskDegree == 4) {
      module.requestRandomTowerClearanceEventReward(m_row.ID, 1);
      answer = AnswerType::Replay;
    } else {
      answer = AnswerType::TasksLeft;
    }
  }
  // The reset is requested in every case, also when tasks are left.
  module.requestRandomTowerNeedReset(m_towerIndex);
  // The map is left through the panel: no later event fires.
  if (!answer) return;
  stopWalk();
  ClearanceRewardLayer* panel = ClearanceRewardLayer::create(*answer, m_row.ID);
  addChild(panel, kPanelZ);
  // Confirming runs notifyResetGame, which hands the map to the opener's reset callback.
  UIUtil::onClick(panel->getMakeSureBtn(), [this] { clearanceMakeSure(); });
}
