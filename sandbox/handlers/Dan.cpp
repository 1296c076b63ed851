// The city lord's Dan: rising a level, the daily prize, and the Dan challenge's maps and cooldown.

#include <algorithm>
#include <array>

#include "cscommon/base/Arithmetic.h"
#include "cscommon/base/Calendar.h"
#include "cscommon/lookups/CellMapTableUtil.h"
#include "cscommon/lookups/DanRules.h"
#include "cscommon/lookups/TableUtil.h"
#include "cscommon/lookups/TowerMasks.h"
#include "sandbox/world/Feature.h"
#include "sandbox/world/Prizes.h"

namespace sandbox {
namespace {

constexpr int kPrizeDiamonds = 2;
constexpr int kPrizeFriendPoints = 5;

// Compares whole days by integer division, so the day changes at a multiple of kSecondsPerDay: the
// last second before it and the multiple itself fall on different days, though only a second
// apart.
bool sameDay(int first, int second) { return first / kSecondsPerDay == second / kSecondsPerDay; }

const DanElement& danOf(const Player& player) {
  // The row goes by the shown level that DanRules derives, not by the stored DanLevel directly.
  return DanTable::instance()->getDanElement(DanRules::shownLevel(player.DanLevel));
}

void upLevel(Context& context, const CSDanUpLevelWraper&) {
  Player& player = context.player;
  const DanElement& dan = danOf(player);
  const DanRules::Standing standing{
      .level = player.BaseLevel,
      .prestige = player.ArenaPrestige,
      .diamonds = player.MoneyDiamond,
      .passed = DanRules::passCheckpointPassed(dan, player.TaskState)};
  require(DanRules::upgradeConditions(dan, standing).all());
  // The next level must have a row of its own, which stops the rise at the end of the table.
  require(DanTable::instance()->isHasDanElement(clampedSum(player.DanLevel, 1)));
  ++player.DanLevel;
}

// Type 0 is the coin prize and type 1 the diamond prize. Each has its own time of last fetching,
// so both can be had on the same day, once each.
void fetchPrize(Context& context, const CSDanFetchPrizeWraper& request) {
  Player& player = context.player;
  const DanElement& dan = danOf(player);
  require(dan.valid);
  if (request.Type == 0) {
    require(!sameDay(player.DanPrizeCoinFetchTime, now()));
    player.earn(kCoins, dan.MONEY);
    player.DanPrizeCoinFetchTime = now();
  } else {
    // Any other type is refused here, before anything is credited.
    require(request.Type == 1);
    require(!sameDay(player.DanPrizeDiamondFetchTime, now()));
    player.earn(kDiamonds, dan.JEWEL);
    player.DanPrizeDiamondFetchTime = now();
  }
}

void clearCooldown(Context& context, const CSDanClearChallengeCDWraper&) {
  Player& player = context.player;
  const DanElement& dan = danOf(player);
  const int left = DanRules::cooldownLeft(dan, player.DanPreChallengeTime, now());
  // With no wait left there is nothing to buy off, so the request is refused instead of charged.
  require(dan.valid && left > 0);
  player.pay(kDiamonds, DanRules::cooldownPrice(left));
  // Moves the last start back by the full waiting time. With a TIME of 600 and a clock at 10000 it
  // becomes 9400, as if the wait had just run out.
  player.DanPreChallengeTime = now() - dan.TIME;
}

/// Whether a level at or below the player's lists the map.
bool mapWithinReach(const Player& player, int map) {
  // Looks through all rows, so maps of lower levels stay open after a rise. It compares with the
  // stored DanLevel, not the shown one.
  return std::ranges::any_of(DanTable::instance()->getAllDanElement(), [&](const DanElement& dan) {
    const std::array maps{dan.DEKARON1, dan.DEKARON2, dan.DEKARON3,
                          dan.DEKARON4, dan.DEKARON5, dan.DEKARON6};
    return dan.ID <= player.DanLevel && std::ranges::count(maps, map) > 0;
  });
}

void startChallenge(Context& context, const CSDanChallengeResetWraper& request) {
  Player& player = context.player;
  const int map = request.DanLevel;  // the message's field carries the map
  require(mapWithinReach(player, map));
  require(player.DayLimitDanLeftChallengeTimes > 0);
  require(DanRules::cooldownLeft(danOf(player), player.DanPreChallengeTime, now()) <= 0);
  // Starting replaces the challenge in progress, if there is one, and clears its record of beaten
  // monsters.
  player.DanChallenge = {.MapId = map, .LastMonster = -1, .Monster = 0};
  // The cooldown runs from the start of a challenge, not from its end, and the attempt is used up
  // at once, whether or not the challenge is finished.
  player.DanPreChallengeTime = now();
  --player.DayLimitDanLeftChallengeTimes;
}

/// Every drop, and the Dan's own diamonds and friend points.
PBBattlePrizeWraper danPrize(const MonsterGroupElement& group) {
  // The two amounts set below replace whatever prizeOf put into those fields; they are not added
  // to it.
  PBBattlePrizeWraper prize = prizeOf(group);
  prize.Diamond = kPrizeDiamonds;
  prize.FriendPoint = kPrizeFriendPoints;
  return prize;
}

void finishMonster(Context& context, const CSChallengeFinishMonsterWraper& request) {
  Player& player = context.player;
  PBDanChallengeDataWraper& challenge = player.DanChallenge;
  // A MapId of -1 means that no challenge is running.
  require(challenge.MapId != -1);
  const CellMapTableUtil& maps = *CellMapTableUtil::instance();
  // The index must be checked first, since it serves both as a bit position in the mask and as the
  // key for the monster's prize.
  require(request.Monster >= 0 && request.Monster < maps.getMapMonsterSize(challenge.MapId));
  // One bit per monster: with 0 and 2 beaten the mask is 1 + 4 = 5.
  challenge.Monster = static_cast<int32_t>(TowerMasks::withBit(challenge.Monster, request.Monster));
  challenge.LastMonster = request.Monster;
  player.pay(kStamina, TableUtil::getOptionalConfig(Option::MapFightStamina));
  // Built once and used twice, so that the notice shows exactly what was granted.
  const PBBattlePrizeWraper prize =
      danPrize(maps.getMapMonsterInfo(challenge.MapId, request.Monster));
  player.grant(prize);
  context.reply(SCNoticeDanChallengePrizeWraper{.Prize = prize});
}

void finishChallenge(Context& context, const CSDanChallengeSuccessWraper&) {
  Player& player = context.player;
  require(player.DanChallenge.MapId != -1);
  // Back to -1, after which finishMonster and this handler refuse until a new start.
  player.DanChallenge = {.MapId = -1, .LastMonster = -1, .Monster = 0};
}

void renewChallenges(Context& context) {
  const DanElement& dan = danOf(context.player);
  // Sets the attempts rather than adding to them, so unused ones do not carry over. A negative
  // number in the table counts as none.
  context.player.DayLimitDanLeftChallengeTimes = std::max(dan.NUMBER, 0);
}

const Feature kDan([](Handlers& handlers) {
  handlers.answer(upLevel, fetchPrize, clearCooldown, startChallenge, finishMonster,
                  finishChallenge);
  handlers.onNewDay.push_back(renewChallenges);
});

}  // namespace
}  // namespace sandbox
