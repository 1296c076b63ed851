/*
 * Plays a talk as a state machine over its rows: addEventSet starts at step 1, nextStep moves on,
 * and doCurrentStep acts on the row found. A battle step hands over to the map, and the repeating
 * tick then polls for its result, which afterBattle turns into an answer and the next step or the
 * end. The answer to the map is given once per battle, or by endEvent when the talk had none.
 */
#include "Classes/screens/tilemap/TalkEventLayer.h"

#include <algorithm>

#include "Classes/screens/tilemap/TowerBattleLayer.h"
#include "Classes/screens/tilemap/UIWordLayer.h"
#include "cscommon/lookups/CellMapTableUtil.h"

namespace {

constexpr float kTickSeconds = 0.1f;
constexpr int kFirstTask = 1;
constexpr int kLastTask = 5;
/// The figures of a talk leave without telling the server on their own.
constexpr bool kSilent = true;

}  // namespace

bool TalkEventLayer::init(TmxMapOperations& map, const MapCellData& grid, int mapId) {
  m_map = &map;
  m_grid = grid;
  m_mapId = mapId;
  m_bubble = UIWordLayer::create();
  addChild(m_bubble);
  return true;
}

std::optional<CellIndex> TalkEventLayer::cellOf(int objectId) const {
  // The id is checked first, so an unknown figure gives no cell instead of a lookup for an id that
  // the grid lacks.
  if (!m_grid.isHasspeciallyId(objectId)) return std::nullopt;
  return m_grid.getIndexfromId(objectId);
}

std::optional<EventElement> TalkEventLayer::rowOfStep(int step) const {
  // Searched from the back: of two rows with step 2 the later one is played.
  const auto last = std::ranges::find(m_rows.rbegin(), m_rows.rend(), step, &EventElement::STEPS);
  if (last == m_rows.rend()) return std::nullopt;
  return *last;
}

void TalkEventLayer::addEventSet(std::vector<EventElement> rows, int type) {
  // A talk started over another one must not leave two timers polling.
  cancel(m_tick);
  m_tick = every(kTickSeconds, [this] { tick(); });
  m_battleAllowed = true;
  m_battle = RandomBattleType::None;
  m_id1 = m_id2 = -1;
  m_monsters.clear();
  m_rows = std::move(rows);
  m_type = type;

  // Figures that leave ahead are gathered before any step runs, because every answer carries them
  // and the Ahead type hands them to the map at once.
  for (const EventElement& row : m_rows) {
    if (row.EVENT != LeaveAhead) continue;
    const CellIndex cell = cellOf(row.ID1).value_or(CellIndex{-1, -1});
    const int monster = CellMapTableUtil::instance()->getCellMonsterIndex(m_mapId, cell.x, cell.y);
    if (monster != -1) m_monsters.push_back(monster);
  }
  if (m_type == static_cast<int>(RandomTalkEventType::Ahead))
    m_map->keepAllNotKillMonster(m_monsters);

  m_step = 1;
  m_current = rowOfStep(m_step).value_or(EventElement{});
  doCurrentStep();
}

void TalkEventLayer::nextStep() {
  ++m_step;
  // Past the last step the old row stays current. After three steps m_step is 4 while the row
  // still says 3, and that mismatch is how doCurrentStep sees the end.
  if (const auto row = rowOfStep(m_step)) m_current = *row;
  doCurrentStep();
}

void TalkEventLayer::doCurrentStep() {
  if (m_current.STEPS != m_step) return endEvent();
  switch (m_current.EVENT) {
    case Speech: {
      // An ID1 of -1 means the avatar speaks; otherwise the bubble goes to the figure's cell, or
      // to the origin if it has none.
      const auto cell = m_current.ID1 == -1 ? std::nullopt : cellOf(m_current.ID1);
      const engine::Vec2 point = m_current.ID1 == -1 ? m_map->getPlayerLocation()
                                 : cell              ? m_map->mapIndexToScreenPos(*cell)
                                                     : engine::Vec2{};
      m_bubble->reSetBox(point, m_current.TEXT);
      break;
    }
    // Battle steps return before the END check below, since their task counts only once the fight
    // is won.
    case TurningBattle: return intoBattle(RandomBattleType::Turns);
    case PlainBattle: return intoBattle(RandomBattleType::Plain);
    case LeavingBattle: return intoBattle(RandomBattleType::Leaves);
    case Leave:
    case LeaveAhead:
      m_map->SetMonsterDisappear(m_current.ID1, kSilent);
      m_id1 = m_current.ID1;
      break;
    default: return;
  }
  if (m_current.END == 1) completeTaskOf(m_current);
}

void TalkEventLayer::completeTaskOf(const EventElement& row) {
  if (row.THROUGH >= kFirstTask && row.THROUGH <= kLastTask) m_map->completeTask(row.THROUGH);
}

void TalkEventLayer::intoBattle(RandomBattleType battle) {
  // A step whose figure is on no cell has nothing to fight; the talk goes on at the next touch.
  const auto cell = cellOf(m_current.ID1);
  if (!cell) return;
  // A refused battle is only noted here; the next tick answers false and stops the talk.
  if (!m_map->playerBattle(*cell)) m_battleAllowed = false;
  m_bubble->setVisible(false);
  m_id1 = m_current.ID1;
  m_id2 = m_current.ID2;
  m_battle = battle;
}

void TalkEventLayer::tick() {
  if (!m_battleAllowed) {
    m_map->setTalkEventAnswer(false, m_type, m_monsters);
    stop();
    // As at any other end, the map's way out opens again.
    m_map->activateButtun();
    return;
  }
  const TowerBattleLayer* battle = m_map->getBattleField();
  if (battle && battle->isFinished()) afterBattle();
}

void TalkEventLayer::afterBattle() {
  // Read before switchBack, while the battle is still the map's current one.
  const bool won = m_map->getBattleField()->isWin();
  if (won) {
    if (m_battle == RandomBattleType::Leaves) {
      m_map->SetMonsterDisappear(m_id1, kSilent);
      m_id1 = -1;
    } else if (m_battle == RandomBattleType::Turns) {
      m_map->changeImage(m_id1, m_id2);
      m_id2 = -1;
    }
    m_map->setTalkEventAnswer(true, m_type, m_monsters);
  } else {
    m_map->setTalkEventAnswer(false, m_type, m_monsters);
    // Clearing the ids keeps endEvent from removing a figure that was not beaten.
    m_id1 = m_id2 = -1;
    endEvent();
  }
  // Comes before nextStep, which may itself start another battle.
  m_map->switchBack();
  if (won) {
    if (m_current.END == 1) {
      completeTaskOf(m_current);
      endEvent();
    } else {
      nextStep();
    }
  }
  setPosition({0, 0});
}

void TalkEventLayer::stop() {
  cancel(m_tick);
  m_tick = engine::TimerId::None;
  // Emptying the rows is what makes isHaveEvent false.
  m_rows.clear();
  m_bubble->setVisible(false);
}

void TalkEventLayer::endEvent() {
  stop();
  // After a battle the answer has already gone out, so only a talk without one answers here. A
  // figure beaten in a plain or turning battle stays through the remaining steps and leaves now.
  if (m_battle == RandomBattleType::None) {
    m_map->setTalkEventAnswer(true, m_type, m_monsters);
  } else if ((m_battle == RandomBattleType::Plain || m_battle == RandomBattleType::Turns) &&
             m_id1 != -1) {
    m_map->SetMonsterDisappear(m_id1, kSilent);
  }
  m_map->activateButtun();
  m_monsters.clear();
}
