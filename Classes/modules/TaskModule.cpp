#include "Classes/modules/TaskModule.h"

#include <utility>

#include "Classes/player/LogicPlayer.h"
#include "cscommon/protocol/Requests.h"

ErrorCode TaskModule::initialize() {
  LogicPlayer::instance()->onTaskListChanged([this] { SetUpdateList(true); });
  return bindHandlers(&TaskModule::msgTaskPrize, &TaskModule::msgIsTaskFinish);
}

uint16_t TaskModule::requestGetReward(int taskId) {
  return LogicPlayer::instance()->sendGameMsg(CSTaskGetRewardWraper{.TaskID = taskId});
}

TaskModule::News TaskModule::popTaskPrize(PBBattlePrizeWraper& prize) {
  if (std::exchange(m_listChanged, false)) return News::ListChanged;
  if (m_prizes.empty()) return News::None;
  prize = m_prizes.front();
  m_prizes.pop_front();
  return News::Prize;
}

void TaskModule::requestIsFinishTask(int taskId) {
  m_finishAnswer = kUnanswered;
  LogicPlayer::instance()->sendGameMsg(CSTaskIsFinishedWraper{.TaskID = taskId});
}
