/*
 * Turns a monster group's table row into a prize, asking `drops` about each reward that the row
 * names.
 */
#include "sandbox/world/Prizes.h"

namespace sandbox {

PBBattlePrizeWraper prizeOf(const MonsterGroupElement& group,
                            const std::function<bool(int chance)>& drops) {
  PBBattlePrizeWraper prize{.Exp = group.EXP, .Coin = group.MONEY, .Diamond = 0, .FriendPoint = 0};
  const int table[][3] = {{group.REWARD1, group.REWARDNUM1, group.REWARDRATE1},
                          {group.REWARD2, group.REWARDNUM2, group.REWARDRATE2},
                          {group.REWARD3, group.REWARDNUM3, group.REWARDRATE3},
                          {group.REWARD4, group.REWARDNUM4, group.REWARDRATE4}};
  // Moves on only when something drops, so the prize has no gaps: if the first reward fails, the
  // second lands in slot 0.
  size_t slot = 0;
  for (const auto& [id, count, chance] : table) {
    if (id == -1 || !drops(chance)) continue;
    prize.Prize[slot] = id;
    prize.PrizeCount[slot] = count;
    ++slot;
  }
  return prize;
}

}  // namespace sandbox
