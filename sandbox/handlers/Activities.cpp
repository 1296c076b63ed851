// Gift codes, and the rewards of the activities.

#include <fmt/core.h>

#include <algorithm>
#include <ranges>

#include "cscommon/base/Calendar.h"
#include "cscommon/tables/ShopTables.h"
#include "sandbox/world/Feature.h"

namespace sandbox {
namespace {

/// The answers to a gift code, in both of its kinds of reply.
enum CodeAnswer { kGood = 0, kTaken = 1, kUnknown = 2, kNotYet = 3, kExpired = 4, kUsed = 5 };
// Only a request with this value in `isGet` redeems a numeric code; with another value the reply
// just tells how the code stands.
constexpr int kTakeGift = 1;
/// The activities whose reward tiers can be taken, by their `act_id`.
enum Activity { kLevelUp = 2, kLongLevelUp = 3, kLadderCup = 7, kBigSpender = 8 };
// The value of the day counters at which ranking rewards can be taken; 0 does not count as over.
constexpr int kActivityOver = -1;
constexpr int kNoEntry = 0;

/// The sandbox's own codes, which the client's tables do not know.
struct TextCode {
  std::string_view code;
  int answer;
  std::array<std::pair<int, int>, 3> gift;
};
// An id of 0 marks an unused place in a gift. The codes with an empty gift are there for their
// answer alone.
constexpr TextCode kTextCodes[] = {
    {"WELCOMEHOME", kGood, {{{1000002, 5000}, {1007002, 3}, {900018, 0}}}},
    {"USEDUP", kUsed, {}},
    {"NOTYET", kNotYet, {}},
    {"LONGAGO", kExpired, {}},
};

// The UTC date as "2024-03-07", padded with zeros so that comparing two such dates as text also
// puts them in order of time.
std::string today() {
  const std::tm date = utcTimeOf(now());
  return fmt::format("{:04}-{:02}-{:02}", date.tm_year + 1900, date.tm_mon + 1, date.tm_mday);
}

// The order of the checks decides the answer: a code that the player has used reports kTaken even
// when its dates have passed. The start and end days themselves are both still good.
int judgeCode(const Player& player, int64_t excodeid) {
  const Act04Element& code = Act04Table::instance()->getAct04Element(static_cast<int>(excodeid));
  if (!code.valid) return kUnknown;
  const Act03Element& gift = Act03Table::instance()->getAct03Element(code.giftid);
  if (std::ranges::count(player.ExchangeCode, excodeid) > 0) return kTaken;
  if (today() < gift.start) return kNotYet;
  if (today() > gift.end) return kExpired;
  return kGood;
}

void exchangeCode(Context& context, const CSExchangeCodeWraper& request) {
  Player& player = context.player;
  const int answer = judgeCode(player, request.ExchangeCode);
  if (answer == kGood && request.isGet == kTakeGift) {
    // An entry of 0 is free. One must be found before anything is granted, because the used code
    // is written there afterwards and judgeCode looks for it there.
    const auto free = std::ranges::find(player.ExchangeCode, kNoEntry);
    require(free != player.ExchangeCode.end());
    const Act04Element& code =
        Act04Table::instance()->getAct04Element(static_cast<int>(request.ExchangeCode));
    const Act03Element& gift = Act03Table::instance()->getAct03Element(code.giftid);
    for (const auto& [id, count] : {std::pair(gift.item_id1, gift.item_num1),
                                    {gift.item_id2, gift.item_num2},
                                    {gift.item_id3, gift.item_num3},
                                    {gift.item_id4, gift.item_num4},
                                    {gift.item_id5, gift.item_num5}}) {
      if (id > 0 && count > 0) player.grant(id, count);
    }
    *free = request.ExchangeCode;
  }
  context.reply(SCExchangeCodeBackWraper{.isOK = answer});
}

// Text codes have no number to put into the player's ExchangeCode, so their use is noted in the
// world's store, under a key such as "gift-code/7/WELCOMEHOME".
std::string redeemedKey(const Player& player, std::string_view code) {
  return fmt::format("gift-code/{}/{}", player.BaseId, code);
}

// The code is compared exactly, upper and lower case included. Only a good one is then looked up
// in the store, so the other answers of kTextCodes are given each time.
void exchangeGift(Context& context, const CSExchangeGiftWraper& request) {
  Player& player = context.player;
  const auto code = std::ranges::find(kTextCodes, request.code, &TextCode::code);
  SCExchangeGiftWraper reply{.error = code == std::end(kTextCodes) ? kUnknown : code->answer};
  if (reply.error == kGood && context.world.store().read(redeemedKey(player, code->code))) {
    reply.error = kTaken;
  }
  if (reply.error == kGood) {
    // `n` moves on only for places that are filled, so the reply lists the gift without gaps.
    for (size_t n = 0; const auto& [id, count] : code->gift) {
      if (id == 0) continue;
      // Ids from 900001 to 999999 are servants. One is added whatever the count says, so the 0
      // beside 900018 in WELCOMEHOME still brings that servant, and the reply carries the 0.
      if (id > 900'000 && id <= 999'999) {
        player.addServant(id);
      } else {
        player.grant(id, count);
      }
      reply.itemid[n] = id;
      reply.num[n++] = count;
    }
    context.world.store().write(redeemedKey(player, code->code), "1");
  }
  context.reply(reply);
}

bool isLevelTier(int type) { return type == kLevelUp || type == kLongLevelUp; }

/// The ranking rule of the activities' page, as the server holds it too.
bool reachesRankingTier(const Player& player, const Act02Element& tier) {
  std::vector<int> indexes;
  for (const Act02Element& row : Act02Table::instance()->getAllAct02Element()) {
    if (row.act_id == tier.act_id) indexes.push_back(row.index);
  }
  // Position 0 means no place. Otherwise a tier is reached when its index is not above the
  // position: position 5 reaches the tiers 1 to 5, but not 6.
  if (tier.act_id == kBigSpender)
    return player.ActivityConsumePos != 0 && tier.index <= player.ActivityConsumePos;
  const int position = player.ActivityCompetitivePos;
  const auto at = std::ranges::find(indexes, tier.index);
  if (position == 0 || at == indexes.end()) return false;
  // A gap before a tier makes it stand for a range of places. With the indexes 1, 2, 3 and 10,
  // tier 10 takes the positions 4 to 10, while tier 3 takes position 3 alone. This relies on the
  // rows being in ascending order.
  if (at != indexes.begin() && tier.index - *std::prev(at) > 1) {
    return *std::prev(at) < position && position <= tier.index;
  }
  return position == tier.index;
}

void takeActivityReward(Context& context, const CSActiveLevelUpWraper& request) {
  Player& player = context.player;
  const Act02Element& tier =
      Act02Table::instance()->getAct02Element(static_cast<int>(request.ActivityReward));
  require(tier.valid);
  if (isLevelTier(tier.act_id)) {
    // A level tier's index is both the level it needs and its bit in LevelUpReward: tier 10 needs
    // level 10 and sets bit 10. An index outside 0 to 63 has no bit, so it becomes 0 and is
    // refused below.
    const uint64_t bit = tier.index >= 0 && tier.index < 64 ? uint64_t{1} << tier.index : 0;
    require(bit != 0 && player.PlayerLevel >= tier.index &&
            (static_cast<uint64_t>(player.LevelUpReward) & bit) == 0);
    // The bits are joined as unsigned numbers, so that bit 63, the sign bit of the field, is
    // handled like the others.
    player.LevelUpReward = static_cast<int64_t>(static_cast<uint64_t>(player.LevelUpReward) | bit);
  } else {
    const int days =
        tier.act_id == kLadderCup ? player.ActivityCompetitiveDays : player.ActivityConsumeDays;
    require((tier.act_id == kLadderCup || tier.act_id == kBigSpender) && days == kActivityOver &&
            reachesRankingTier(player, tier));
  }
  for (const auto& [id, count] : {std::pair(tier.item_id1, tier.item_num1),
                                  {tier.item_id2, tier.item_num2},
                                  {tier.item_id3, tier.item_num3},
                                  {tier.item_id4, tier.item_num4}}) {
    if (id > 0 && count > 0) player.grant(id, count);
  }
}

// Stores the ranking tiers taken as the client reports them; the level tiers are instead marked by
// takeActivityReward itself.
void reportTakenTiers(Context& context, const CSActivityDataWraper& request) {
  context.player.ReceiveCompetitiveReward = request.CompetitiveReward;
  context.player.ReceiveConsumeReward = request.ConsumeReward;
}

// A new player starts with both rankings running and no position in either, so takeActivityReward
// refuses ranking tiers until the days reach kActivityOver. The present diamonds become the
// starting point of both diamond fields.
void openActivities(Context& context) {
  Player& player = context.player;
  player.ActivityCompetitiveDays = player.ActivityConsumeDays = 5;
  player.ActivityCompetitivePos = player.ActivityConsumePos = 0;
  player.DiamondBeforeActivity = player.MoneyDiamond;
  player.DiamondConsumed = player.MoneyDiamond;
}

const Feature kActivities([](Handlers& handlers) {
  handlers.answer(exchangeCode, exchangeGift, takeActivityReward, reportTakenTiers);
  handlers.onNewPlayer.push_back(openActivities);
});

}  // namespace
}  // namespace sandbox
