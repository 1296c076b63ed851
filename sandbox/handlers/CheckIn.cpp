// The daily sign-in and the free stamina of certain hours.

#include "cscommon/base/Arithmetic.h"
#include "cscommon/base/Calendar.h"
#include "cscommon/lookups/TableUtil.h"
#include "cscommon/tables/ShopTables.h"
#include "sandbox/world/Feature.h"

namespace sandbox {
namespace {

void signIn(Context& context, const CSCheckInWraper&) {
  Player& player = context.player;
  // Positive while the day's gift waits. It is cleared here and set again by renewGifts(), which
  // allows one sign-in a day.
  require(player.FetchContinuousPrize > 0);
  player.FetchContinuousPrize = 0;
  // Raised before the lookup, so the first sign-in after a reset takes the gift of day 1.
  player.ContinuousLoginDay = clampedSum(player.ContinuousLoginDay, 1);
  const DailyElement& gift = DailyTable::instance()->getDailyElement(player.ContinuousLoginDay);
  // A VIPLevel of 0 in the table means that the gift is never doubled. With 2 there and a count of
  // 50, a player of VIP level 3 gets 100.
  const bool isDoubled = gift.VIPLevel > 0 && player.VipLevel >= gift.VIPLevel;
  player.grant(gift.ItemID, isDoubled ? 2 * gift.VIPCount : gift.VIPCount);
}

void collectStamina(Context& context, const CSDailyFetchPhyWraper& request) {
  Player& player = context.player;
  const int slot = TableUtil::getDaliyFetchPhyLeve(localTimeOf(now()).tm_hour);
  // The slot must be the one for the present local hour and above the last one collected. Slot 0
  // can therefore never be collected.
  require(request.Level == slot && player.DayFetchPhyLevel < slot);
  player.DayFetchPhyLevel = slot;
  player.earn(kStamina, DailyPhysicalTable::instance()->getDailyPhysicalElement(slot).physical);
}

void renewGifts(Context& context) {
  Player& player = context.player;
  player.FetchContinuousPrize = 1;
  player.DayFetchPhyLevel = 0;
  // In a month of 30 days, a count of 30 starts over at 0; a lower count carries on into the next
  // month.
  if (player.ContinuousLoginDay >= daysInMonth(utcTimeOf(now()))) player.ContinuousLoginDay = 0;
}

const Feature kCheckIn([](Handlers& handlers) {
  handlers.answer(signIn, collectStamina);
  handlers.onNewDay.push_back(renewGifts);
});

}  // namespace
}  // namespace sandbox
