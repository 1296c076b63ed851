/*
 * Changes a player's money, packs, level and servants, and works out the values that follow from
 * them. Goods are told apart by id: a currency goes through earn or pay, while spells and items
 * are stacked in their packs. A failed check throws a Refusal, and what was changed before it
 * stays changed here until the catcher puts the player back. Stats and copied values do not follow
 * by themselves: recomputeStats and deriveCopies must run after a change.
 */
#include "sandbox/world/Player.h"
#include "cscommon/base/Arithmetic.h"

#include <algorithm>
#include <limits>
#include <map>

#include "cscommon/base/Host.h"
#include "cscommon/lookups/FightTableUtil.h"
#include "cscommon/lookups/MasterTableUtil.h"
#include "cscommon/servant/ServantStats.h"
#include "cscommon/servant/ServantUtil.h"
#include "cscommon/tables/PlayerTables.h"
#include "cscommon/tables/ServantTables.h"

namespace sandbox {
namespace {

constexpr int kEmpty = -1;
constexpr int kFamilyServant = 0;

const std::map<int, Currency> kCurrenciesById = {{1000002, kCoins},
                                                 {1000003, kDiamonds},
                                                 {1000006, kRedShards},
                                                 {1000007, kBlueShards},
                                                 {1000008, kYellowShards}};

bool isServantType(int id) { return HeroTable::instance()->isHasHeroElement(id); }
bool isSpell(int id) { return SpellTable::instance()->isHasSpellElement(id); }

const MasterElement& levelRow(int level) {
  return MasterTable::instance()->getMasterElement(level);
}

void addToStack(auto& pack, int id, int count) {
  using Stack = std::remove_cvref_t<decltype(pack[0])>;
  // A stack of the same id is looked for first, so that an id keeps to one slot; only a new id
  // takes an empty one.
  auto stack = std::ranges::find(pack, id, &Stack::Id);
  if (stack == pack.end()) stack = std::ranges::find(pack, kEmpty, &Stack::Id);
  // With 3 in the stack, a count of -3 passes and resets the slot, while -4 refuses the request. A
  // new id is refused when the pack has no empty slot.
  require(stack != pack.end() && stack->Count + count >= 0);
  const int total = stack->Count + count;
  *stack = total > 0 ? Stack{.Id = id, .Count = total} : Stack{};
}

}  // namespace

int now() { return static_cast<int>(cscommon::host().now()); }

void Player::earn(Currency currency, int amount) {
  int32_t& balance = this->*currency.balance;
  // Sums in 64 bits and stops at the largest int32: 2147483000 and 1000 more give 2147483647. A
  // negative amount counts as 0, so earning cannot lower a balance.
  balance = static_cast<int32_t>(std::min<int64_t>(int64_t{balance} + std::max(amount, 0),
                                                   std::numeric_limits<int32_t>::max()));
}

void Player::pay(Currency currency, int amount) {
  // A negative amount would raise the balance.
  require(amount >= 0);
  require(this->*currency.balance >= amount, currency.shortage);
  this->*currency.balance -= amount;
  if (currency.balance == kDiamonds.balance) DiamondConsumed = clampedSum(DiamondConsumed, amount);
}

void Player::grant(int id, int count) {
  // The overload for prizes passes its slots on unchecked and relies on this to skip those without
  // an id or a count.
  if (id <= 0 || count <= 0) return;
  if (kCurrenciesById.contains(id)) {
    earn(kCurrenciesById.at(id), count);
  } else if (isServantType(id)) {
    // Servants do not stack: each needs a free place, and a full pack refuses the request with its
    // own tip.
    for (int i = 0; i < count; ++i) addServant(id);
  } else if (isSpell(id)) {
    addToStack(SpellPack, id, count);
  } else {
    addToStack(ItemPack, id, count);
  }
}

void Player::grant(const PBBattlePrizeWraper& prize) {
  earn(kCoins, prize.Coin);
  earn(kDiamonds, prize.Diamond);
  earn(kFriendPoints, prize.FriendPoint);
  for (size_t i = 0; i < prize.Prize.size(); ++i) grant(prize.Prize[i], prize.PrizeCount[i]);
  gainExp(prize.Exp);
}

void Player::take(int id, int count) {
  if (id <= 0 || count <= 0) return;
  // Too little of a currency refuses with that currency's tip, too few spells or items with
  // Tip::None.
  if (kCurrenciesById.contains(id)) {
    pay(kCurrenciesById.at(id), count);
  } else if (isSpell(id)) {
    addToStack(SpellPack, id, -count);
  } else {
    addToStack(ItemPack, id, -count);
  }
}

void Player::gainExp(int amount) {
  BaseExp = clampedSum(BaseExp, std::max(amount, 0));
  // BaseExp counts from the start of the current level. If level 1 asks for 100 and level 2 for
  // 200, then 350 at level 1 leads to level 3 with 50 left.
  while (BaseLevel < MasterTableUtil::getPlayerMaxLevel() && BaseExp >= levelRow(BaseLevel).EXP) {
    BaseExp -= levelRow(BaseLevel).EXP;
    ++BaseLevel;
    earn(kStamina, levelRow(BaseLevel).PHY);
  }
  // At the highest level the loop ends with any surplus still there, so it is cut to that level's
  // full bar.
  BaseExp = std::min(BaseExp, levelRow(BaseLevel).EXP);
}

int Player::addServant(int type) {
  require(isServantType(type));
  const auto place = std::ranges::find(ServantPack, kEmpty, &Servant::IdType);
  require(place != ServantPack.end(), Tip::ServantPackFull);
  // Making a servant seeds the generator from its type and the time; keep later draws varied.
  const long nextSeed = lrand48();
  *place = ServantUtil::getInitServant(type, now());
  srand48(nextSeed);
  return static_cast<int>(place - ServantPack.begin());
}

Servant& Player::servant(int packIndex) {
  Servant& found = at(ServantPack, packIndex);
  require(found.IdType != kEmpty);
  return found;
}

void Player::removeServant(int packIndex) {
  // Line-ups hold pack indexes, so every one is checked, not just the active one: the next servant
  // put into a freed place would otherwise stand there unasked.
  for (const auto& lineUp : BattleArrayGroup) {
    require(std::ranges::count(lineUp.BattleChar, packIndex) == 0);
  }
  for (const auto& slot : Train) require(slot.TrainServantIndex != packIndex);
  // The place is only emptied and the others do not move up, which keeps the indexes held
  // elsewhere right.
  servant(packIndex) = {};
}

void Player::recomputeStats(int packIndex) {
  Servant& grown = servant(packIndex);
  for (const ServantStat& stat : kServantStats) {
    grown.*stat.value = statAt(grown, stat, grown.Level, grown.Tone) + grown.*stat.potential;
  }
  if (packIndex == kFamilyServant) {
    grown = ServantUtil::getFamilyServantPropertyByDanLevel(grown, Family, DanLevel);
  }
  // Comes last because it is worked out from the stats written above, including the family
  // servant's adjustment.
  grown.Atk = FightTableUtil::getFightPower(grown);
}

std::array<Servant, 10> Player::team() const {
  const auto lineUp = elementOr(BattleArrayGroup, BattleArrayActive);
  std::array<Servant, 10> servants;
  std::ranges::transform(lineUp.BattleChar, servants.begin(),
                         [this](int packIndex) { return elementOr(ServantPack, packIndex); });
  return servants;
}

PBPlayerSummaryInfoWraper Player::summary() const {
  // CaptainIndex is the copy that deriveCopies made, while team() reads the line-up as it is now.
  // After a change of line-up, call deriveCopies first.
  return {.PlayerId = BaseId, .NickName = BaseNickName, .Captain = elementOr(team(), CaptainIndex)};
}

void Player::deriveCopies() {
  PlayerId = BaseId;
  PlayerLevel = BaseLevel;
  NickName = BaseNickName;
  FamilyID = Family;
  VipLv = VipLevel;
  HeadShow = BaseHeadShow;
  CaptainIndex = elementOr(BattleArrayGroup, BattleArrayActive).CaptainIndex;
  // Must be set before FightPower, which is computed from it.
  ActiveServants = team();
  FightPower = FightTableUtil::getFightPower(ActiveServants);
}

}  // namespace sandbox
