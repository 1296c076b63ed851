// The story's checkpoints: victories, sweeps and the chest of the chapter map.

#include <algorithm>
#include <cstdlib>

#include "cscommon/lookups/CheckpointTableUtil.h"
#include "cscommon/lookups/CheckpointTerms.h"
#include "cscommon/lookups/TableUtil.h"
#include "cscommon/lookups/VipTableUtil.h"
#include "cscommon/protocol/Progress.h"
#include "cscommon/tables/ServantTables.h"
#include "sandbox/world/Feature.h"

namespace sandbox {
namespace {

// Settles story fights and keeps the record of what a player has passed. A win and a sweep share
// `settle`, which charges stamina, counts the fight against a daily limit if there is one, marks
// the checkpoint and pays a rolled prize; a sweep must first show the VIP right and an earlier
// pass. `TaskState` holds the passes, which also decide the chest's coins, while two strings hold
// the fight counts that each new day clears.
constexpr int64_t kNoAssist = -1;
constexpr int kPointsForFriend = 10;
constexpr int kPointsForStranger = 5;
constexpr int kChestsPerDay = 1;
// An upper bound for `pass` rather than a section's number: rows with a `POINT` up to 99 are
// taken.
constexpr int kEverySection = 99;

int friendPointsFor(const Player& player, int64_t assist) {
  if (assist == kNoAssist) return 0;
  const bool isFriend = std::ranges::count(player.FriendPack, assist, &PBFriendDataWraper::Id) > 0;
  return isFriend ? kPointsForFriend : kPointsForStranger;
}

/// A servant for whom the pack has no room stays behind, rather than costing the victory.
bool hasRoomFor(const Player& player, int id) {
  // Ids that are not heroes need no servant entry. For a hero, an entry whose type equals that of
  // a default `Servant` is a free one.
  return !HeroTable::instance()->isHasHeroElement(id) ||
         std::ranges::count(player.ServantPack, Servant{}.IdType, &Servant::IdType) > 0;
}

PBBattlePrizeWraper rollPrize(const Player& player, const CheckpointTerms& terms, int64_t assist) {
  PBBattlePrizeWraper prize{.Exp = terms.exp,
                            .Coin = terms.coins,
                            .Diamond = 0,
                            .FriendPoint = friendPointsFor(player, assist)};
  // Drop i goes to place i of the prize, so a missed drop leaves a gap instead of moving the later
  // ones up.
  for (size_t i = 0; i < terms.drops.size(); ++i) {
    const CheckpointTerms::Drop& drop = terms.drops[i];
    // The roll is 0 to 999: a drop of 250 per mille falls on 0 to 249, one of 1000 every time and
    // one of 0 never.
    if (lrand48() % 1000 >= drop.perMille || !hasRoomFor(player, drop.id)) continue;
    prize.Prize[i] = drop.id;
    prize.PrizeCount[i] = drop.count;
  }
  return prize;
}

/// Takes what a checkpoint costs and pays its prize, for a victory's request or a sweep's.
void settle(Context& context, const auto& request) {
  Player& player = context.player;
  const auto& row = CheckpointTableUtil::instance()->getChapter(request.Chapter, request.Section);
  // Stars count from 1 and the array from 0; the 64-bit subtraction cannot overflow even for the
  // smallest `int`.
  const Difficulty difficulty = at(kDifficulties, request.Star - 1LL);
  require(row.valid);
  const CheckpointTerms terms = CheckpointTerms::of(row, difficulty);

  player.pay(kStamina, terms.stamina);
  // No value means no daily limit, and then the fight is not counted either.
  if (terms.fightsPerDay) {
    // Must stay a reference, since `setFightCount` writes the new count into the player's own
    // string. Elite fights have their own counts; other difficulties share the normal ones.
    std::string& counts = difficulty == Difficulty::Elite ? player.ArrEliteCopyFightTimes
                                                          : player.ArrNormalCopyFightTimes;
    const int fought = Progress::fightCount(counts, row.CHAPTER, row.POINT);
    // With 3 fights a day, counts of 0, 1 and 2 pass and 3 is refused.
    require(fought < *terms.fightsPerDay);
    Progress::setFightCount(counts, row.CHAPTER, row.POINT, fought + 1);
  }
  Progress::markPassed(player.TaskState, row.CHAPTER, row.POINT, request.Star);

  // Rolled once and kept, so that the prize granted is the one the reply shows.
  const PBBattlePrizeWraper prize = rollPrize(player, terms, request.AssistPlayer);
  player.grant(prize);
  context.reply(SCNoticeMainTaskPrizeWraper{.Prize = prize});
}

void win(Context& context, const CSMainTaskFinishWraper& request) { settle(context, request); }

void sweep(Context& context, const CSMainTaskSweepWraper& request) {
  const Player& player = context.player;
  // A negative setting means that the VIP level may not sweep; 0 is enough to allow it.
  require(VipTableUtil::getVipConfig(VipConfig::Sweep, player.VipLevel) >= 0);
  // The pass must be at the very difficulty being swept.
  require(Progress::isPassed(player.TaskState, request.Chapter, request.Section, request.Star));
  settle(context, request);
}

int starsOf(const Player& player) {
  int stars = 0;
  for (const CheckpointElement& row : CheckpointTable::instance()->getAllCheckpointElement()) {
    for (const Difficulty difficulty : kDifficulties) {
      const int star = static_cast<int>(difficulty);
      // Difficulties count separately: a checkpoint passed at two of them adds 2.
      if (Progress::isPassed(player.TaskState, row.CHAPTER, row.POINT, star)) ++stars;
    }
  }
  return stars;
}

void openChest(Context& context, const CSFetchMainTaskPrizeWraper&) {
  Player& player = context.player;
  require(player.DayLimitMainTaskPrizeLeftTimes > 0);
  --player.DayLimitMainTaskPrizeLeftTimes;
  player.earn(kCoins,
              starsOf(player) * TableUtil::getOptionalConfig(Option::CoinsPerClearedCheckpoint));
}

/// Passes the chapter's first sections at every difficulty up to `stars`.
void pass(Player& player, int chapter, int stars, int sections = kEverySection) {
  // Walks the table's rows, so only checkpoints that exist are marked and an unknown chapter
  // changes nothing.
  for (const CheckpointElement& row : CheckpointTable::instance()->getAllCheckpointElement()) {
    if (row.CHAPTER != chapter || row.POINT > sections) continue;
    for (int star = 1; star <= stars; ++star) {
      Progress::markPassed(player.TaskState, chapter, row.POINT, star);
    }
  }
}

void passByCommand(Context& context, Arguments& words) {
  const int chapter = words.integer();
  const int stars = std::min(words.integer(), Progress::kMaxStar);
  // The words are chapter, stars and, optionally, the number of sections, and must be read in that
  // order.
  pass(context.player, chapter, stars, words.integerOr(kEverySection));
}

void giveVeteransTheirPast(Context& context) {
  if (context.player.BaseLevel == 1) return;
  // Together these leave chapter 1 passed up to star 3, chapter 2 at star 1 with its first three
  // sections at star 2 as well, and the first two sections of chapter 3 at star 1.
  pass(context.player, 1, 3);
  pass(context.player, 2, 1);
  pass(context.player, 2, 2, 3);
  pass(context.player, 3, 1, 2);
}

void renewFights(Context& context) {
  Player& player = context.player;
  player.DayLimitMainTaskPrizeLeftTimes = kChestsPerDay;
  // Writes zero bytes, not the digit '0', and keeps the string's length.
  std::ranges::fill(player.ArrNormalCopyFightTimes, 0);
  std::ranges::fill(player.ArrEliteCopyFightTimes, 0);
}

const Feature kStory([](Handlers& handlers) {
  handlers.answer(win, sweep, openChest);
  handlers.commands["pass"] = passByCommand;
  handlers.onNewPlayer.push_back(giveVeteransTheirPast);
  handlers.onNewDay.push_back(renewFights);
});

}  // namespace
}  // namespace sandbox
