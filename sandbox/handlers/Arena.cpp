// The ley-line arena: six platforms, some held by neighbours, which a player takes by beating the
// holder's line-up; the boosts bought before a fight; and what the arena score buys.

#include <fmt/ranges.h>

#include <set>
#include <sstream>

#include "cscommon/base/Arithmetic.h"
#include "cscommon/lookups/PriceTableUtil.h"
#include "cscommon/protocol/Requests.h"
#include "cscommon/tables/ItemTables.h"
#include "cscommon/tables/SocialTables.h"
#include "sandbox/world/Feature.h"

namespace sandbox {
namespace {

constexpr std::string_view kPlatformsKey = "arena-platforms";
// Stands where a player's id would; kNoPlatform has the same value but stands where a platform's
// index would.
constexpr int64_t kVacant = -1;
constexpr int kNoPlatform = -1;
constexpr int kChallengesPerDay = 5;
constexpr int kBoostSeconds = 1800;
// Requests count the boosts from 0, the table from 1: life is 0 in a request and 1 in the table,
// attack is 1 and 2. boost() translates between them.
constexpr int kLifeBoost = 0;
constexpr int kEncouragingLife = 1;
constexpr int kEncouragingAttack = 2;
/// The neighbours who hold a platform at first, by platform; the others stand vacant.
constexpr int64_t kFirstHolders[] = {kVacant, 110, kVacant, 115, 120, 124};

const std::vector<ArenaElement>& platforms() {
  return ArenaTable::instance()->getAllArenaElement();
}

const ArenaElement& platform(int index) { return at(platforms(), index); }

/// Who holds each platform: kept between runs, since real players hold them too.
std::vector<int64_t> holders(Context& context) {
  // The first holders are the fallback: saved ids overwrite them in order, and entries for which
  // the saved text has no word keep their first value. The resize then gives each row of the table
  // an entry.
  std::vector<int64_t> holders(std::begin(kFirstHolders), std::end(kFirstHolders));
  if (const auto saved = context.world.store().read(kPlatformsKey)) {
    std::istringstream words(*saved);
    for (int64_t& holder : holders) words >> holder;
  }
  holders.resize(platforms().size(), kVacant);
  return holders;
}

// The ids are joined by spaces, as holders() reads them back: "-1 110 -1 115 120 124" for the
// first holders.
void keep(Context& context, const std::vector<int64_t>& holders) {
  context.world.store().write(kPlatformsKey, fmt::format("{}", fmt::join(holders, " ")));
}

/// Platforms that someone else is fighting for just now, as a command has it.
std::set<int>& busyPlatforms() {
  // One set for the whole process, filled by the "arena busy" command and emptied by challenge().
  static std::set<int> busy;
  return busy;
}

void release(Player& holder) {
  holder.ArenaHoldBeginTime = holder.ArenaHoldEndTime = 0;
  holder.ArenaHoldPlatform = kNoPlatform;
}

/// The platform changes hands; a real player who held it loses it.
void occupy(Context& context, int index, int64_t newHolder) {
  // The list is read afresh, changed and stored as a whole, so a caller must not write back an
  // older copy of it afterwards.
  std::vector<int64_t> all = holders(context);
  for (int64_t& holder : all) {
    // A player holds one platform at most, so an earlier one is given up first. If player 7 holds
    // platform 0 and takes 3, the list goes from "7 110 -1 115 120 124" to "-1 110 -1 7 120 124".
    if (holder == newHolder) holder = kVacant;
  }
  const int64_t oldHolder = std::exchange(all[index], newHolder);
  keep(context, all);
  Player* old = context.world.findById(oldHolder);
  // Neighbours are made anew at every start, and have no account to keep.
  if (!old || old == &context.player || old->AccountName.empty()) return;
  // Without this the loser's own record would still name the platform. The asking player was left
  // out above, so their record is up to the caller.
  release(*old);
  context.world.save(*old);
}

void challenge(Context& context, const CSArenaChallengeWraper& request) {
  Player& player = context.player;
  // The result is dropped: the call is there for the check on the index, which is used further
  // down to pick from holders() directly.
  platform(request.Type);
  require(player.DayLimitArenaLeftChallengeTimes > 0);
  SCBattleReportDetailWraper report{
      .ArenaIndex = request.Type, .AtkID = player.BaseId, .AtkerName = player.BaseNickName};
  // Erasing the mark is also the test for it, so each "arena busy" turns away one challenge. That
  // answer comes before the count goes down and costs the player nothing.
  if (busyPlatforms().erase(request.Type) > 0) {
    report.ArenaIsBattle = 0;
    return context.reply(report);
  }
  // The challenge is spent when the fight is asked for, not when reportBattle() hears of its end,
  // so a fight that is lost or never reported counts too.
  player.DayLimitArenaLeftChallengeTimes =
      clampedDifference(player.DayLimitArenaLeftChallengeTimes, 1);
  // A vacant platform goes by its own name.
  report.DeferName = platform(request.Type).NAME;
  if (const Player* holder = context.world.findById(holders(context)[request.Type])) {
    report.DefID = holder->BaseId;
    report.DefServant = holder->team();
    report.DeferName = holder->BaseNickName;
  }
  context.reply(report);
}

void reportBattle(Context& context, const CSArenaBattleResultWraper& result) {
  Player& player = context.player;
  const ArenaElement& row = platform(result.ArenaIndex);
  // Any value but 1 is a defeat, which only adds to the failed rounds and leaves the platform with
  // its holder.
  if (result.isWin != 1) {
    player.ArenaFailedRound = clampedSum(player.ArenaFailedRound, 1);
    return;
  }
  // Updates the shared list and the loser's record; the lines below bring the player's own record
  // into line with them. Both sides must agree, since checkOut() finds the platform to vacate
  // through ArenaHoldPlatform.
  occupy(context, result.ArenaIndex, player.BaseId);
  player.ArenaHoldBeginTime = now();
  player.ArenaHoldEndTime = clampedSum(now(), row.TIME);
  player.ArenaHoldPlatform = result.ArenaIndex;
  player.ArenaRecord = clampedSum(player.ArenaRecord, 1);
  player.ArenaPrestige = clampedSum(player.ArenaPrestige, row.PRESTIGE);
  player.ArenaIntegral = clampedSum(player.ArenaIntegral, row.SCORE1);
}

void checkOut(Context& context, const CSArenaCheckoutHoldPrizeWraper&) {
  Player& player = context.player;
  if (player.ArenaHoldPlatform != kNoPlatform) {
    std::vector<int64_t> all = holders(context);
    // The player's index comes from their record and not from the list, so it is compared with the
    // list's length before use.
    if (player.ArenaHoldPlatform < std::ssize(all)) all[player.ArenaHoldPlatform] = kVacant;
    keep(context, all);
  }
  release(player);
}

/// The next step of a boost above the present percentage.
int nextStep(int type, int percent) {
  // Takes the first row above the percentage, so the rows of a type have to ascend. With the steps
  // 10, 20 and 30, a boost of 10 goes to 20, while 30 comes back unchanged, which boost() treats
  // as a refusal.
  for (const auto& row : EncouragingTable::instance()->getAllEncouragingElement()) {
    if (row.TYPE == type && row.NUM > percent) return row.NUM;
  }
  return percent;
}

void boost(Context& context, const CSArenaEhanceWraper& request) {
  Player& player = context.player;
  const bool isLife = request.Type == kLifeBoost;
  require(isLife || request.Type == kLifeBoost + 1);
  player.pay(kCoins,
             PriceTable::instance()
                 ->getPriceElement(isLife ? PriceId::ArenaLifeBoost : PriceId::ArenaAttackBoost)
                 .NUMBER);
  // A new round clears both boosts and starts the 30 minutes. Later boosts in the same round raise
  // a percentage but leave the end time alone.
  if (request.NewRound == 1) {
    player.ArenaEhanceLife = player.ArenaEhanceAtk = 0;
    player.ArenaEhanceEndTime = now() + kBoostSeconds;
  }
  // A reference, so that the assignment at the end changes the player's own field.
  int32_t& percent = isLife ? player.ArenaEhanceLife : player.ArenaEhanceAtk;
  const int raised = nextStep(isLife ? kEncouragingLife : kEncouragingAttack, percent);
  require(raised > percent);
  percent = raised;
}

void exchangeScore(Context& context, const CSArenaFetchScorePrizeWraper& request) {
  Player& player = context.player;
  const ArenaElement& row = platform(request.Index);
  // Keeps the division below from dividing by zero, and refuses platforms that sell nothing for
  // score.
  require(row.RING > 0);
  // Only whole units are sold and the rest of the score is kept: at a RING of 100, a score of 250
  // buys 2 units and leaves 50.
  const int units = player.ArenaIntegral / row.RING;
  require(units >= 1);
  player.grant(row.ARENA, units);
  player.ArenaIntegral -= units * row.RING;
}

void describe(Context& context, const CSRequestArenaPlayerInfoWraper& request) {
  const Player* other = context.world.findById(request.PlayerId);
  require(other != nullptr);
  context.reply(SCArenaPlayerInfoWraper{.PlayerID = other->BaseId,
                                        .PlayerLevel = other->BaseLevel,
                                        .VIPLevel = other->VipLevel,
                                        .FamilyID = other->Family,
                                        .NickName = other->BaseNickName,
                                        .RankPos = other->CompetitiveRankPos,
                                        .Servant = other->team(),
                                        .WinNumber = other->ArenaRecord,
                                        .Atk = other->FightPower});
}

void renewChallenges(Context& context) {
  // The count is set, not added to, so unused challenges do not carry over to the next day.
  context.player.DayLimitArenaLeftChallengeTimes = kChallengesPerDay;
}

/// "arena busy INDEX", "arena hold INDEX NAME", "arena expire"
void command(Context& context, Arguments& words) {
  const std::string what = words.word();
  if (what == "busy") {
    const int index = words.integer();
    platform(index);
    busyPlatforms().insert(index);
  } else if (what == "hold") {
    const int index = words.integer();
    platform(index);
    const Player* holder = context.world.findByNickname(words.word());
    if (!holder) throw std::invalid_argument("nobody has that name");
    occupy(context, index, holder->BaseId);
    // occupy() does not touch the record of the player who gives the command, so if the platform
    // was theirs it is cleared here.
    if (context.player.ArenaHoldPlatform == index) release(context.player);
  } else if (what == "expire") {
    // Moves the end one second into the past. The platform stays in the player's name until
    // checkOut() or another winner takes it.
    context.player.ArenaHoldEndTime = now() - 1;
  } else {
    throw std::invalid_argument("busy, hold or expire");
  }
}

const Feature kArena([](Handlers& handlers) {
  handlers.answer(challenge, reportBattle, checkOut, boost, exchangeScore, describe);
  handlers.onNewDay.push_back(renewChallenges);
  handlers.commands["arena"] = command;
});

}  // namespace
}  // namespace sandbox
