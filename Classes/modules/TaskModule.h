#pragma once

#include "Classes/framework/IModule.h"
#include "Classes/modules/AnswerQueue.h"
#include "cscommon/protocol/Replies.h"

/// Claims the rewards of tasks, keeps their prizes, and asks for the guide whether a task is done.
class TaskModule : public Module<TaskModule> {
 public:
  enum class News { None = -1, Prize = 1, ListChanged = 2 };
  static constexpr int kUnanswered = -1;

  ErrorCode initialize() override;

  uint16_t requestGetReward(int taskId);
  /// A changed list is told first, once; then the oldest prize is moved into `prize`. A prize that
  /// no claim asked for is dropped as it comes.
  News popTaskPrize(PBBattlePrizeWraper& prize);
  void SetUpdateList(bool changed) { m_listChanged = changed; }

  void requestIsFinishTask(int taskId);
  /// The server's answer to the last question, or `kUnanswered`.
  int popIsFinishTask() const { return m_finishAnswer; }

 private:
  void msgTaskPrize(const SCNoticeModuleTaskPrizeWraper& notice) { m_prizes.add(notice.Prize); }
  void msgIsTaskFinish(const SCIsTaskFinishedWraper& reply) { m_finishAnswer = reply.IsFinished; }

  AnswerQueue<PBBattlePrizeWraper> m_prizes;
  bool m_listChanged = false;
  int m_finishAnswer = kUnanswered;
};
