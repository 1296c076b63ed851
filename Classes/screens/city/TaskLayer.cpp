/*
 * Copies the player's synced task entries into rows, sorts them by tab with the finished ones
 * first, and handles the two buttons of each row. A claim runs from openClaim, which shows the
 * reward panel, through claim, which sends the request, to poll, which notices the changed list
 * and rebuilds the tabs. m_claimLocked spans that whole path, so one claim at a time is under way.
 * setTabChange shows what sortTask last stored, so sortTask has to run before it.
 */
#include "Classes/screens/city/TaskLayer.h"

#include "Classes/modules/TaskModule.h"
#include "Classes/player/LogicPlayer.h"
#include "Classes/screens/city/TaskJumps.h"
#include "Classes/ui/Screens.h"
#include "Classes/ui/boxes/UITipLayer.h"
#include "Classes/ui/kit/Texts.h"
#include "Classes/ui/kit/UIUtil.h"
#include "Classes/ui/root/GameMainScene.h"
#include "Classes/ui/servant/ServantLook.h"
#include "cscommon/lookups/TaskRules.h"
#include "cscommon/tables/ItemTables.h"
#include "cscommon/tables/ServantTables.h"

using namespace engine;

namespace {

constexpr int kFinished = 2;
constexpr int kEmpty = -1;
constexpr float kPollSeconds = 0.2f;
constexpr int kBackZ = 9;
constexpr int kFrontZ = 11;
constexpr int kPanelZ = 20;
constexpr char kDimTab[] = "cocosui/label_1_1.png";
constexpr char kLitTab[] = "cocosui/label_1_2.png";

LogicPlayer& player() { return *LogicPlayer::instance(); }

/// The task list's entries in list order, without the unused and the emptied ones.
template <typename Visit>
void eachEntry(Visit visit) {
  // An entry is skipped if either its ID or its status is -1, so the table is not asked for a task
  // that is not there. The table row is copied into the TaskDate, which therefore does not depend
  // on the synced entry afterwards.
  for (const PBDoingTaskWraper& entry : player().TaskDoingList) {
    if (entry.TaskID == kEmpty || entry.Status == kEmpty) continue;
    visit(TaskLayer::TaskDate{TaskTable::instance()->getTaskElement(entry.TaskID), entry.Status,
                              entry.Value});
  }
}

}  // namespace

bool TaskLayer::init() {
  loadLayout("cocosui/task_1.json");
  m_layout.root().setName("task_1.json");
  // The layout's own positions are kept because setTabChange swaps the labels and points between
  // the tabs; it places them from these four values and never from where they currently stand.
  m_mainLabelAt = m_layout.get("dylab_main_label").position();
  m_dailyLabelAt = m_layout.get("dylab_daily_label").position();
  m_mainPointAt = m_layout.get("m_dyimg_main_point").position();
  m_dailyPointAt = m_layout.get("dyimg_daily_point").position();
  m_layout.onTap("dybtn_close", [this] { close(); });
  m_layout.onTap("dyimg_main", [this] {
    sortTask();
    setTabChange(kMain);
  });
  m_layout.onTap("dyimg_daily", [this] {
    sortTask();
    setTabChange(kDaily);
  });

  // Only the main tab's rows are shown here. m_main and m_daily stay empty until the first
  // sortTask, which is why the tab handlers above call it before setTabChange.
  fillFirstList();
  m_panel = addLayout("cocosui/task_2.json", TouchPriority::Dialog, kPanelZ);
  // The panel is loaded once and reused for every claim, hidden and disabled in between. Its
  // button has no task of its own: openClaim puts the task's ID in the tag, and the handler reads
  // it at the tap.
  m_panel.root().setVisible(false);
  m_panel.root().setEnabled(false);
  m_panel.onTap("dybtn_complete", [this] { claim(m_panel.get("dybtn_complete").tag()); });

  every(kPollSeconds, [this](float) { poll(); });
  isSetVisible();
  TaskModule::instance()->SetUpdateList(false);
  return true;
}

void TaskLayer::fillFirstList() {
  // Finished main tasks go on top as they come, so the last of them first.
  std::vector<TaskDate> rows;
  eachEntry([&](const TaskDate& date) {
    if (date.task.TASKTPYE == kMain) {
      if (date.status == kFinished) {
        // With A and B finished and C not, in the list order A, C, B, the rows come out as B, A,
        // C.
        rows.insert(rows.begin(), date);
        m_layout.setVisible("m_dyimg_main_point", true);
      } else {
        rows.push_back(date);
      }
    } else if (date.status == kFinished) {
      m_layout.setVisible("dyimg_daily_point", true);
    }
  });
  showRows(rows);
}

// Rebuilds both tabs from the synced list and lights a tab's point if it holds a finished task.
// Finished tasks go straight into the tab and the others wait in a second list that is appended at
// the end, so list order is kept within each group: A, C, B with C unfinished becomes A, B, C. The
// rows on screen do not change until showRows runs.
void TaskLayer::sortTask() {
  m_layout.setVisible("m_dyimg_main_point", false);
  m_layout.setVisible("dyimg_daily_point", false);
  m_main.clear();
  m_daily.clear();
  std::vector<TaskDate> mainRest;
  std::vector<TaskDate> dailyRest;
  eachEntry([&](const TaskDate& date) {
    const bool main = date.task.TASKTPYE == kMain;
    if (date.status == kFinished) {
      (main ? m_main : m_daily).push_back(date);
      m_layout.setVisible(main ? "m_dyimg_main_point" : "dyimg_daily_point", true);
    } else {
      (main ? mainRest : dailyRest).push_back(date);
    }
  });
  m_main.insert(m_main.end(), mainRest.begin(), mainRest.end());
  m_daily.insert(m_daily.end(), dailyRest.begin(), dailyRest.end());
}

void TaskLayer::setTabChange(int tab) {
  Widget& main = m_layout.get("dyimg_main");
  Widget& daily = m_layout.get("dyimg_daily");
  // Both tabs are first put back and dimmed, then the chosen one is raised and lit, so the result
  // does not depend on which tab was open before.
  main.setZ(kBackZ);
  daily.setZ(kBackZ);
  m_layout.setImage("dyimg_main", kDimTab);
  m_layout.setImage("dyimg_daily", kDimTab);
  (tab == kMain ? main : daily).setZ(kFrontZ);
  m_layout.setImage(tab == kMain ? "dyimg_main" : "dyimg_daily", kLitTab);
  // With the daily tab chosen, each label and point takes the other one's place; with the main
  // tab, all four return to their own.
  const bool swap = tab == kDaily;
  m_layout.get("dylab_main_label").setPosition(swap ? m_dailyLabelAt : m_mainLabelAt);
  m_layout.get("dylab_daily_label").setPosition(swap ? m_mainLabelAt : m_dailyLabelAt);
  m_layout.get("m_dyimg_main_point").setPosition(swap ? m_dailyPointAt : m_mainPointAt);
  m_layout.get("dyimg_daily_point").setPosition(swap ? m_mainPointAt : m_dailyPointAt);
  showRows(tab == kMain ? m_main : m_daily);
  m_layout.list("dysv_task_1").jumpToPercent(0);
}

// Makes the number of rows match the tasks while reusing the rows that exist. Going from 5 tasks
// to 3 removes rows 4 and 3, from the end so that the indices of the list and of m_rows stay
// equal; going from 3 to 5 loads two more. Each remaining row is then filled anew, since it may
// have shown another task before.
void TaskLayer::showRows(const std::vector<TaskDate>& tasks) {
  ListView& list = m_layout.list("dysv_task_1");
  while (m_rows.size() > tasks.size()) {
    list.removeRow(m_rows.size() - 1);
    m_rows.pop_back();
  }
  for (size_t i = 0; i < tasks.size(); ++i) {
    if (i >= m_rows.size()) {
      m_rows.push_back(Layout::load("cocosui/task_3.json"));
      list.append(&m_rows.back().root());
    }
    setTaskListViewValue(m_rows[i], tasks[i]);
  }
}

// Must set everything that differs between tasks, including the enabled states and both click
// handlers, because a reused row still carries the values of its former task.
void TaskLayer::setTaskListViewValue(const Layout& row, const TaskDate& date) {
  const TaskElement& task = date.task;
  row.setText("dylab_name", task.TASKNAME);
  row.setText("dylab_task_discribe", task.TASKDESCRIPITION);
  showReward(row, "dyimg_reward1_icon", "dylab_reward1_num", task.REWARD1, task.NUM1, task.ID);
  showReward(row, "dyimg_reward2_icon", "dylab_reward2_num", task.REWARD2, task.NUM2, task.ID);
  updateLab(row, date);

  Button& complete = row.button("dybtn_task_complete");
  complete.setEnabled(date.status == kFinished);
  complete.setTag(task.ID);
  // The handler keeps its own copy of the entry: the vector the row was filled from may be gone or
  // rebuilt by the time of the tap, as the local one in fillFirstList is.
  UIUtil::onClick(complete, [this, date] {
    if (!m_claimLocked) openClaim(date);
  });
  Button& go = row.button("dybtn_task_go");
  // A TARGET of "0" marks a task with nowhere to go, so its button is disabled.
  go.setEnabled(task.TARGET != "0");
  go.setTag(task.ID);
  UIUtil::onClick(go, [this, task] { jump(task); });
}

// A task without a target has no progress to count, so both numbers and the icon are hidden. They
// are shown again explicitly for the others, as the row may have hidden them earlier.
void TaskLayer::updateLab(const Layout& row, const TaskDate& date) {
  const std::optional<int> target = TaskRules::targetOf(date.task);
  for (const auto* name : {"dylab_current", "dylab_total"})
    row.setVisible(name, target.has_value());
  row.setVisible("dyimg_task_icon", target && date.task.ICON != "nil");
  if (!target) return;
  row.setText("dylab_current", date.value);
  row.setText("dylab_total", *target);
  if (date.task.ICON != "nil") row.setImage("dyimg_task_icon0", date.task.ICON);
}

void TaskLayer::showReward(const Layout& row, std::string_view icon, std::string_view count,
                           int reward, int amount, int taskId) {
  if (!row.root().find(icon)) {
    auto* box = UITipLayer::createTip(UITipLayer::Kind::Ok, "任务ID " + std::to_string(taskId) +
                                                                "图标ID " + std::to_string(reward) +
                                                                " 不存在对应图标!");
    GameMainScene::showOnActiveLayer(box, kPanelZ);
    return;
  }
  // For a servant reward the amount is not a count but the key to the servant's model: the count
  // shown is 1 and the picture is that model's head. For other rewards the reward is an item's ID
  // and the amount its count.
  if (reward == TaskRules::kServantReward) {
    row.setText(count, 1);
    row.setImage(icon, ServantLook::modelOf(amount).HEAD);
  } else {
    row.setText(count, amount);
    row.setImage(icon, ItemTable::instance()->getItemElement(reward).RESOURCES);
  }
}

void TaskLayer::openClaim(const TaskDate& date) {
  // Taken before the panel shows, so a tap on another row cannot replace the task that the panel's
  // button is tagged with.
  m_claimLocked = true;
  m_panel.root().setEnabled(true);
  m_panel.root().setVisible(true);
  m_panel.get("dybtn_complete").setTag(date.task.ID);
  m_panel.setText("dylab_complete_task_name", date.task.TASKNAME);
  showReward(m_panel, "dyimg_complete_reward1_icon", "dylab_complete_reward1_num",
             date.task.REWARD1, date.task.NUM1, date.task.ID);
  showReward(m_panel, "dyimg_complete_reward2_icon", "dylab_complete_reward2_num",
             date.task.REWARD2, date.task.NUM2, date.task.ID);
  // Remembers the tab of this task, so that poll comes back to it once the list has changed.
  m_returnTab = date.task.TASKTPYE;
  isSetVisible();
}

// Hides the panel at once but leaves the lock on while the request is out. If the answer finds the
// task still finished, the lock opens there; otherwise it stays until poll sees the list change.
void TaskLayer::claim(int taskId) {
  m_panel.root().setEnabled(false);
  m_panel.root().setVisible(false);
  whenAnswered(TaskModule::instance()->requestGetReward(taskId), [this, taskId] {
    // A refused claim leaves the task finished and the list as it was: nothing else frees the lock.
    for (const PBDoingTaskWraper& entry : player().TaskDoingList) {
      if (entry.TaskID == taskId && entry.Status == kFinished) m_claimLocked = false;
    }
  });
}

// Builds the target's screen, makes it the active layer and closes the task list. If there is no
// target or no screen came back, the list stays open.
void TaskLayer::jump(const TaskElement& task) {
  using TaskJumps::Target;
  const TaskJumps::Jump to = TaskJumps::jumpOf(task);
  Node* screen = nullptr;
  switch (to.target) {
    case Target::None: return;
    case Target::Checkpoint: {
      // Chapter 0 means the task names none, so one is drawn; the section and difficulty still
      // come from the task.
      const int chapter = to.first != 0
                              ? to.first
                              : TaskJumps::randomOpenChapter(
                                    [](int chapter, int section) {
                                      return player().isMainTaskFinish(chapter, section, 0);
                                    },
                                    lrand48());
      screen = Screens::checkpoint(chapter, to.difficulty, to.second);
      break;
    }
    case Target::DanChallenge: screen = Screens::danChallenge(player().DanLevel); break;
    case Target::TrialTower: screen = Screens::trialTowerForTask(to.first); break;
    case Target::ServantHall: screen = Screens::servantHall(); break;
    case Target::SummoningHall: screen = Screens::summoningHall(to.first); break;
    case Target::Arena: screen = Screens::arena(); break;
    case Target::SkillForgetting: screen = Screens::skillForgetting(); break;
    case Target::TeamFormation: screen = Screens::teamFormation(); break;
    case Target::Friends: screen = Screens::friends(); break;
    case Target::Corps: screen = Screens::corps(); break;
  }
  if (!screen) return;
  GameMainScene::switchActiveLayer(screen);
  close();
}

void TaskLayer::poll() {
  PBBattlePrizeWraper prize;
  // Any other news leaves the rows and the lock alone, so the list is not rebuilt five times a
  // second.
  if (TaskModule::instance()->popTaskPrize(prize) != TaskModule::News::ListChanged) return;
  sortTask();
  m_claimLocked = false;
  // The tab shown is that of the task last opened for a claim, or the main tab if there was none.
  // A task type that is neither tab leaves the rows as they are.
  if (m_returnTab == kMain || m_returnTab == kDaily) setTabChange(m_returnTab);
}
