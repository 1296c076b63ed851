/*
 * Announces each claim to the prize queue and, when polled, hands out either the news of a changed
 * list or one prize.
 */
#include "Classes/modules/TaskModule.h"

#include <utility>

#include "Classes/player/LogicPlayer.h"
#include "cscommon/protocol/Requests.h"

ErrorCode TaskModule::initialize() {
  LogicPlayer::instance()->onTaskListChanged([this] { SetUpdateList(true); });
  return bindHandlers(&TaskModule::msgTaskPrize, &TaskModule::msgIsTaskFinish);
}

uint16_t TaskModule::requestGetReward(int taskId) {
  // Comes before the send, so that the claim is on record whenever its prize arrives.
  m_prizes.expect();
  return LogicPlayer::instance()->sendGameMsg(CSTaskGetRewardWraper{.TaskID = taskId});
}

TaskModule::News TaskModule::popTaskPrize(PBBattlePrizeWraper& prize) {
  if (std::exchange(m_listChanged, false)) return News::ListChanged;
  auto taken = m_prizes.take();
  if (!taken) return News::None;
  prize = std::move(*taken);
  return News::Prize;
}

void TaskModule::requestIsFinishTask(int taskId) {
  // Clears the previous answer, which would otherwise pass for this task's.
  m_finishAnswer = kUnanswered;
  LogicPlayer::instance()->sendGameMsg(CSTaskIsFinishedWraper{.TaskID = taskId});
}
