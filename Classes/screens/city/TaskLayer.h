#pragma once

#include <vector>

#include "Classes/ui/guide/UIBaseGuideLayer.h"
#include "cscommon/protocol/Records.h"
#include "cscommon/tables/WorldTables.h"

/// The tasks, over the hub: a tab of main tasks and one of daily tasks, each row with its progress,
/// a button that goes where the task is done and, once it is done, one that claims its rewards.
class TaskLayer : public UIBaseGuideLayer {
 public:
  /// A row: the task's row of the table, and its entry's status and progress.
  struct TaskDate {
    TaskElement task;
    int status = 0;
    int value = 0;
  };

  static TaskLayer* create() { return engine::create<TaskLayer>(); }
  bool init();

 private:
  enum Tab { kMain = 1, kDaily = 2 };

  void fillFirstList();
  void sortTask();
  void setTabChange(int tab);
  void showRows(const std::vector<TaskDate>& tasks);
  void setTaskListViewValue(const Layout& row, const TaskDate& date);
  void updateLab(const Layout& row, const TaskDate& date);
  void showReward(const Layout& row, std::string_view icon, std::string_view count, int reward,
                  int amount, int taskId);
  void openClaim(const TaskDate& date);
  void claim(int taskId);
  void jump(const TaskElement& task);
  void poll();

  Layout m_panel;
  std::vector<Layout> m_rows;
  std::vector<TaskDate> m_main;
  std::vector<TaskDate> m_daily;
  engine::Vec2 m_mainLabelAt, m_dailyLabelAt, m_mainPointAt, m_dailyPointAt;
  bool m_claimLocked = false;
  int m_returnTab = kMain;
};
