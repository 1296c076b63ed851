/*
 * Sends the sign-in and stamina requests, and works out from the server's time, taken as a local
 * hour, which stamina slot is open or comes next.
 */
#include "Classes/modules/CheckInModule.h"

#include "Classes/player/LogicPlayer.h"
#include "cscommon/base/Calendar.h"
#include "cscommon/lookups/TableUtil.h"
#include "cscommon/protocol/Requests.h"

namespace {

constexpr int kNoSlot = -1;

int localHour() { return localTimeOf(LogicPlayer::instance()->getServerTime()).tm_hour; }

}  // namespace

uint16_t CheckInModule::requestFetchReward() {
  return LogicPlayer::instance()->sendGameMsg(CSCheckInWraper{});
}

uint16_t CheckInModule::requestFetchPhy(int level) {
  return LogicPlayer::instance()->sendGameMsg(CSDailyFetchPhyWraper{.Level = level});
}

std::optional<int> CheckInModule::staminaSlotToCollect() const {
  const int slot = TableUtil::getDaliyFetchPhyLeve(localHour());
  // Slots are compared by number: with slot 2 open, a `DayFetchPhyLevel` of 1 gives 2, while 2 or
  // more gives nothing.
  if (slot == kNoSlot || LogicPlayer::instance()->DayFetchPhyLevel >= slot) return std::nullopt;
  return slot;
}

int CheckInModule::nextStaminaSlot() const {
  return TableUtil::getDailyFetchPhyNextLevel(localHour());
}
