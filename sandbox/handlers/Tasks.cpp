// Main and daily tasks: their list, the progress that fights make, and their rewards.

#include <algorithm>
#include <array>

#include "cscommon/lookups/TaskRules.h"
#include "cscommon/protocol/Progress.h"
#include "sandbox/world/Feature.h"

namespace sandbox {
namespace {

// Keeps the player's task list, whose entries go from to-do to done and, once claimed, turn into
// the follow-up task or are cleared. Progress is not reported by the fight handlers:
// `countProgress` runs after a request and infers from its kind what was done, reading passes that
// the handler has already recorded. Daily entries start over each day, and logging in finishes
// tasks whose checkpoint was passed earlier.
constexpr std::array kMainTasks{1, 2, 3, 4, 5, 6, 7};
constexpr std::array kDailyTasks{101, 102, 103, 104, 105};
constexpr int kToDo = 1;
constexpr int kDone = 2;
// A claimed task without a follow-up; the entry keeps its task id.
constexpr int kCleared = -1;
// These four are request kinds, compared with the `kind` that `countProgress` is given.
constexpr uint16_t kStoryWin = 9;
constexpr uint16_t kStorySweep = 77;
constexpr uint16_t kDanChallengeDone = 39;
constexpr uint16_t kTrialTowerWin = 70;
// Tasks name a checkpoint by one number: 305 is chapter 3, section 5.
constexpr int kSectionsPerChapter = 100;

const TaskElement& rowOf(const PBDoingTaskWraper& entry) {
  return TaskTable::instance()->getTaskElement(entry.TaskID);
}

void giveTasks(Context& context) {
  auto& list = context.player.TaskDoingList;
  // Emptied first, so that entries beyond the twelve given below are free ones.
  list.fill({});
  size_t slot = 0;
  for (const int id : kMainTasks) list[slot++] = {.TaskID = id, .Status = kToDo, .Value = 0};
  for (const int id : kDailyTasks) list[slot++] = {.TaskID = id, .Status = kToDo, .Value = 0};
}

void renewDailyTasks(Context& context) {
  auto& list = context.player.TaskDoingList;
  size_t daily = 0;
  for (PBDoingTaskWraper& entry : list) {
    // Main tasks keep their progress. A daily task is recognised by its id whatever its status, so
    // a cleared one becomes to-do again.
    if (std::ranges::count(kDailyTasks, entry.TaskID) == 0) continue;
    entry.Status = kToDo;
    entry.Value = 0;
    ++daily;
  }
  // One daily entry is enough to count as having them; the refill below is for a list with none.
  if (daily > 0) return;
  // A list without its daily tasks gets them back in its free entries.
  auto free = list.begin();
  for (const int id : kDailyTasks) {
    // The search goes on from the last place filled, which no longer matches since its id is not
    // -1. If the list fills up, the remaining daily tasks are not given.
    free = std::find_if(free, list.end(), [](const auto& entry) { return entry.TaskID == -1; });
    if (free == list.end()) return;
    *free = {.TaskID = id, .Status = kToDo, .Value = 0};
  }
}

/// Whether the task names a checkpoint that the player has passed at the task's grade.
bool passesNamedCheckpoint(const Player& player, const TaskElement& task) {
  // A first parameter of 0 means any checkpoint, so there is none to look up; `countProgress`
  // counts such tasks fight by fight.
  if (task.CONDITIONTYPE != TaskRules::Checkpoint || task.TASKPARA1 == 0) return false;
  // A grade outside 1 to 3 is moved to the nearest end, so 0 is read as 1.
  const int star = std::clamp(task.TASKPARA2, 1, 3);
  return Progress::isPassed(player.TaskState, task.TASKPARA1 / kSectionsPerChapter,
                            task.TASKPARA1 % kSectionsPerChapter, star);
}

/// A checkpoint passed before its task was given, as a veteran's past is, finishes the task too.
void catchUp(Context& context) {
  for (PBDoingTaskWraper& entry : context.player.TaskDoingList) {
    const TaskElement& task = rowOf(entry);
    if (entry.Status != kToDo || !task.valid || !passesNamedCheckpoint(context.player, task)) {
      continue;
    }
    // Without a target there is no value to finish at, so the entry stays as it is.
    if (const std::optional<int> target = TaskRules::targetOf(task)) {
      entry.Value = *target;
      entry.Status = kDone;
    }
  }
}

/// Moves each task on its way by what the request did.
void countProgress(Context& context, uint16_t kind) {
  // Wins and sweeps both count as checkpoint fights. Other kinds give 0 and leave the list alone.
  const int goal = kind == kStoryWin || kind == kStorySweep ? TaskRules::Checkpoint
                   : kind == kDanChallengeDone              ? TaskRules::DanChallenge
                   : kind == kTrialTowerWin                 ? TaskRules::TrialTower
                                                            : 0;
  if (goal == 0) return;
  Player& player = context.player;
  for (PBDoingTaskWraper& entry : player.TaskDoingList) {
    const TaskElement& task = rowOf(entry);
    if (entry.Status != kToDo || !task.valid || task.CONDITIONTYPE != goal) continue;
    const std::optional<int> target = TaskRules::targetOf(task);
    if (!target) continue;
    // Fighting some other checkpoint must not move a task that names one, so this branch looks at
    // the passes instead of adding 1.
    if (goal == TaskRules::Checkpoint && task.TASKPARA1 != 0) {
      // A named checkpoint counts once it is passed at the task's grade.
      if (passesNamedCheckpoint(player, task)) entry.Value = *target;
    } else {
      // With a target of 3, a value of 2 becomes 3 and the task is done; the value never goes past
      // the target.
      entry.Value = std::min(entry.Value + 1, *target);
    }
    if (entry.Value >= *target) entry.Status = kDone;
  }
}

// Returns a reference into the list, so that `claimReward` can change the entry in place.
PBDoingTaskWraper& entryOf(Player& player, int taskId) {
  auto& list = player.TaskDoingList;
  const auto found =
      std::ranges::find_if(list, [&](const auto& entry) { return entry.TaskID == taskId; });
  require(found != list.end());
  return *found;
}

void claimReward(Context& context, const CSTaskGetRewardWraper& request) {
  Player& player = context.player;
  PBDoingTaskWraper& entry = entryOf(player, request.TaskID);
  // The status leaves `kDone` below, so a second claim of the same task is refused.
  require(entry.Status == kDone);
  // Refers to the table's row, so it can still be read when the entry is overwritten.
  const TaskElement& task = rowOf(entry);
  player.grant(task.REWARD1, task.NUM1);
  // With this marker `NUM2` is not a count but the id of what is granted.
  if (task.REWARD2 == TaskRules::kServantReward) {
    player.grant(task.NUM2);
  } else {
    player.grant(task.REWARD2, task.NUM2);
  }
  // The follow-up takes over the same entry, so a chain of tasks never needs more than one.
  if (TaskTable::instance()->isHasTaskElement(task.EXID)) {
    entry = {.TaskID = task.EXID, .Status = kToDo, .Value = 0};
  } else {
    entry.Status = kCleared;
  }
}

void isFinished(Context& context, const CSTaskIsFinishedWraper& request) {
  const auto& list = context.player.TaskDoingList;
  // A task whose reward was already claimed is no longer `kDone` and is answered with 0.
  const bool done = std::ranges::any_of(list, [&](const auto& entry) {
    return entry.TaskID == request.TaskID && entry.Status == kDone;
  });
  context.reply(SCIsTaskFinishedWraper{.IsFinished = done ? 1 : 0});
}

const Feature kTasks([](Handlers& handlers) {
  handlers.answer(claimReward, isFinished);
  handlers.onNewPlayer.push_back(giveTasks);
  handlers.onNewDay.push_back(renewDailyTasks);
  handlers.onLogin.push_back(catchUp);
  // Has to run after the request's own handler, because named checkpoints are judged by the passes
  // it has marked.
  handlers.afterRequest.push_back(countProgress);
});

}  // namespace
}  // namespace sandbox
