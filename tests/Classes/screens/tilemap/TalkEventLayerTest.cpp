/*
 * Drives a talk made of numbered event rows against a map that only records calls, and compares
 * the record with what each step should cause. A set of rows starts at step 1, and each further
 * step is reached through nextStep or by the layer itself after a battle step. When the steps run
 * out, the talk answers the map and gives the back button back. The recorded strings carry order
 * as well as content, so a call made too early fails a test too.
 */
#include "Classes/screens/tilemap/TalkEventLayer.h"

#include <gmock/gmock.h>

#include <fmt/format.h>

#include "Classes/screens/tilemap/TowerBattleLayer.h"
#include "tests/cscommon/tables/TablesTest.h"
#include "tests/engine/TestStage.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr int kMap = 3011;
/// Three monsters in a row of six cells, at (1, 0), (3, 0) and (5, 0).
constexpr std::string_view kMapFile = R"(<map width="6" height="1" tilewidth="107" tileheight="107">
 <objectgroup name="obj1">
  <object name="500001" x="107" y="0"/>
  <object name="500002" x="321" y="0"/>
  <object name="500003" x="535" y="0"/>
 </objectgroup>
</map>)";

/// A map that writes down what it is asked to do.
class RecordingMap final : public TmxMapOperations {
 public:
  engine::Vec2 getPlayerLocation() const override { return {10, 20}; }
  engine::Vec2 mapIndexToScreenPos(CellIndex cell) const override {
    return {static_cast<float>(cell.x), static_cast<float>(cell.y)};
  }
  // The attempt is recorded even when the map refuses it, so a test can tell a refused battle from
  // one that was never asked for.
  bool playerBattle(CellIndex cell) override {
    calls.push_back(fmt::format("battle {},{}", cell.x, cell.y));
    return battles;
  }
  TowerBattleLayer* getBattleField() const override { return nullptr; }
  void switchBack() override { calls.push_back("switch back"); }
  void SetMonsterDisappear(int id, bool silent) override {
    calls.push_back(fmt::format("leave {} {}", id, silent));
  }
  void changeImage(int id, int hero) override {
    calls.push_back(fmt::format("turn {} {}", id, hero));
  }
  void setTalkEventAnswer(bool success, int type, const std::vector<int>& monsters) override {
    calls.push_back(fmt::format("answer {} {} {}", success, type, fmt::join(monsters, ",")));
  }
  void keepAllNotKillMonster(const std::vector<int>& monsters) override {
    calls.push_back(fmt::format("keep {}", fmt::join(monsters, ",")));
  }
  void completeTask(int task) override { calls.push_back(fmt::format("task {}", task)); }
  void activateButtun() override { calls.push_back("back button"); }
  void randomDelivery(const MapeventElement&) override {}
  void clearanceMakeSure() override {}
  void closeTaskList() override { calls.push_back("close tasks"); }

  bool battles = true;
  std::vector<std::string> calls;
};

class TalkEventLayerTest : public TablesTest, protected TestStage {
 protected:
  TalkEventLayerTest() {
    m_files["map/talk.tmx"] = kMapFile;
    CellMapTable::instance()->assign({{.ID = kMap, .NAME = "map/talk.tmx"}});
    reindex();
    m_grid.reset(6, 1);
    // The grid repeats the objects of the map file by hand: x 107, 321 and 535 divided by the cell
    // width of 107 give columns 1, 3 and 5. Both must change together, since ids are looked up on
    // the grid.
    for (const auto& [x, id] : {std::pair(1, 500001), std::pair(3, 500002), std::pair(5, 500003)}) {
      m_grid.getCell(x, 0) = {.x = x, .y = 0, .type = CellType::Monster, .id = id};
    }
    m_talk = add(TalkEventLayer::create(m_map, m_grid, kMap));
  }

  // By default a step names no figure and completes no task; a test sets END to 1 and THROUGH to a
  // task number when it wants one completed.
  static EventElement step(int steps, int event, int id1 = -1, int end = 0, int through = 0) {
    return {.STEPS = steps,
            .EVENT = event,
            .ID1 = id1,
            .ID2 = 900001,
            .END = end,
            .TEXT = "Hello",
            .THROUGH = through};
  }

  RecordingMap m_map;
  MapCellData m_grid;
  TalkEventLayer* m_talk = nullptr;
};

TEST_F(TalkEventLayerTest, ATalkThatReportsAheadNamesItsLeavingMonstersBeforeItsFirstStep) {
  m_talk->addEventSet({step(1, 1), step(2, 6, 500002), step(3, 6, 500003), step(4, 6, 500099)}, 2);
  // Monsters are named by their place among the three, counted from 0, so 500002 and 500003 become
  // 1 and 2. Id 500099 stands on no cell and is left out.
  EXPECT_THAT(m_map.calls, ElementsAre("keep 1,2"));
  m_map.calls.clear();

  m_talk->addEventSet({step(1, 1), step(2, 6, 500002)}, 1);
  EXPECT_THAT(m_map.calls, IsEmpty());
  m_talk->nextStep();
  // The first call runs step 2, which sends the monster away. The second finds no step 3, so the
  // talk ends and answers with monster 1.
  m_talk->nextStep();
  EXPECT_THAT(m_map.calls, ElementsAre("leave 500002 true", "answer true 1 1", "back button"));
  EXPECT_FALSE(m_talk->isHaveEvent());
}

TEST_F(TalkEventLayerTest, TheFirstStepIsTheLastRowNumberedOne) {
  m_talk->addEventSet({step(1, 3, 500001), step(1, 3, 500002, 1, 4), step(1, 3, 500003)}, 1);
  // Had the second row run, its monster 500002 would be in the record; only the third row leaves a
  // trace.
  EXPECT_THAT(m_map.calls, ElementsAre("leave 500003 true"));
}

TEST_F(TalkEventLayerTest, StepsThatCompleteATaskSayWhich) {
  m_talk->addEventSet({step(1, 1, -1, 1, 3), step(2, 3, 500001, 1, 6)}, 1);
  m_talk->nextStep();
  // Task 3 belongs to the step just left. Task 6 is not in the record yet, because step 2 is still
  // the current one.
  EXPECT_THAT(m_map.calls, ElementsAre("task 3", "leave 500001 true"));
}

TEST_F(TalkEventLayerTest, ABattleThatCannotStartEndsTheTalkAndOpensTheWayBack) {
  m_map.battles = false;
  m_talk->addEventSet({step(1, 4, 500001), step(2, 1)}, 1);
  EXPECT_THAT(m_map.calls, ElementsAre("battle 1,0"));
  run(0.2f);
  // The answer ends in a space because its list of monsters is empty. Step 2 is never shown.
  EXPECT_THAT(m_map.calls, ElementsAre("battle 1,0", "answer false 1 ", "back button"));
  EXPECT_FALSE(m_talk->isHaveEvent());
}

TEST_F(TalkEventLayerTest, ABattleStepWithoutItsFigureIsSkipped) {
  m_talk->addEventSet({step(1, 2, 500099), step(2, 1)}, 1);
  run(0.2f);
  // No battle is recorded because 500099 has no cell to fight on. The talk stays alive on step 2,
  // where a refused battle would have ended it within the same time.
  EXPECT_THAT(m_map.calls, IsEmpty());
  EXPECT_TRUE(m_talk->isHaveEvent());
}

}  // namespace
