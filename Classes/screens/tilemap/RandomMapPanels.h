#pragma once

#include <string>
#include <vector>

#include "Classes/screens/tilemap/BuffDisplay.h"
#include "Classes/ui/kit/LayoutLayer.h"

class TmxMapOperations;

/// The buffs that the line-up carries on a random tower's map.
class RandomBuffLayer : public LayoutLayer {
 public:
  static RandomBuffLayer* create(TmxMapOperations& map, const AllBuffDisplay& buffs) {
    return engine::create<RandomBuffLayer>(map, buffs);
  }
  bool init(TmxMapOperations& map, const AllBuffDisplay& buffs);

  /// The whole line-up has gained the buff.
  void addEntireBuff(int buffId);
  // The buff panel has no tasks and no button.
  void closeTaskList() {}
  void addCompleteTask(int) {}
  void setBtnVisible() {}

  /// "Servant: Skill" for one entry.
  static std::string textOf(const BuffDisplay& buff);

 private:
  void showLine(std::string_view name);
};

/// The tower's five tasks, red until done and green after, sliding in from the right.
class RandomTaskLayer : public LayoutLayer {
 public:
  static RandomTaskLayer* create(TmxMapOperations& map, int isClearance, int completeTask,
                                 int towerIndex) {
    return engine::create<RandomTaskLayer>(map, isClearance, completeTask, towerIndex);
  }
  bool init(TmxMapOperations& map, int isClearance, int completeTask, int towerIndex);

  /// Tasks count from 1.
  void addCompleteTask(int task);
  /// Shows the fold button, once the panel is in.
  void setBtnVisible();

 private:
  engine::Widget& taskLabel(int task) const;

  TmxMapOperations* m_map = nullptr;
  int m_isClearance = 0;
};

/// What a random map's clearance event answered.
enum class AnswerType { FirstClearance = 0, Replay = 1, TasksLeft = 2 };

/// The end of a random tower, with the rewards that the table names for the map and the answer.
class ClearanceRewardLayer : public LayoutLayer {
 public:
  static ClearanceRewardLayer* create(AnswerType answer, int mapId) {
    return engine::create<ClearanceRewardLayer>(answer, mapId);
  }
  bool init(AnswerType answer, int mapId);

  engine::Widget& getMakeSureBtn() const { return m_layout.get("dybtn_comfirm"); }
  // The rewards are shown as the panel is built.
  void setRewardItem() {}

 private:
  void showRewards(AnswerType answer, int mapId);
};
