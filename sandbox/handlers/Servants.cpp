// Selling and calling servants, and raising their levels, grades, growths and skills.

#include <algorithm>
#include <array>

#include "cscommon/servant/ServantGrowth.h"
#include "cscommon/servant/ServantStats.h"
#include "cscommon/servant/ServantUtil.h"
#include "cscommon/tables/ItemTables.h"
#include "cscommon/tables/ServantTables.h"
#include "cscommon/tables/SkillTables.h"
#include "sandbox/world/Feature.h"

namespace sandbox {
namespace {

// Changes the servants in a player's pack, which requests name by their index there. Prices,
// materials and limits are looked up in the tables, and a broken condition stops the handler
// through `require`. Level, grade and growth feed the computed stats, so the handlers that change
// them finish with `recomputeStats`. Selling also has to clear the index from line-ups and
// training slots, because those refer to servants by the same index.
constexpr int kMostWashRows = 10;
constexpr int kCoinWash = 1;
constexpr int kTopTone = 4;
constexpr int kTopSkillLevel = 7;
constexpr int kPassiveSkill = 2;

/// Sells a spare that stands in another line-up or trains too, and takes it out of there; one of
/// the active line-up is refused.
void sell(Context& context, const CSSwallowServantsWraper& request) {
  Player& player = context.player;
  const auto& active = elementOr(player.BattleArrayGroup, player.BattleArrayActive).BattleChar;
  for (const int packIndex : request.SwallowServants) {
    // Negative indexes are empty places in the request, not servants.
    if (packIndex < 0) continue;
    require(std::ranges::count(active, packIndex) == 0);
    // Read before the removal, because the price depends on the grade and the entry is given up by
    // then.
    const int tone = player.servant(packIndex).Tone;
    // Here -1 marks an empty place in a line-up; without this the line-up would go on naming an
    // index that is no longer this servant's.
    for (auto& lineUp : player.BattleArrayGroup)
      std::ranges::replace(lineUp.BattleChar, packIndex, -1);
    for (auto& slot : player.Train) {
      // Puts the slot back to its defaults but carries `IsOpened` over, so that the player does
      // not lose an opened slot.
      if (slot.TrainServantIndex == packIndex) slot = {.IsOpened = slot.IsOpened};
    }
    player.removeServant(packIndex);
    player.earn(kCoins, HeroPriceTable::instance()->getHeroPriceElement(tone).price);
  }
}

void washPoint(Context& context, const CSWashPointWraper& request) {
  Player& player = context.player;
  Servant& servant = player.servant(request.Servant);
  // The request must name exactly the next wash. After 3 washes only 4 is accepted, and the same
  // request sent again is refused because 5 is then due, so it is not charged twice. A negative
  // stored number counts as no washes, which makes 1 the first.
  require(request.WashPointNumber == std::max(servant.WashPointNumber, 0) + 1);
  // Later washes go on paying the last row: the twelfth costs what the tenth does.
  const ResetGrowElement& fee = ResetGrowTable::instance()->getResetGrowElement(
      std::min(request.WashPointNumber, kMostWashRows));
  player.pay(fee.type == kCoinWash ? kCoins : kDiamonds, fee.fee);
  servant.WashPointNumber = request.WashPointNumber;
}

/// The stat (Life, AP, MP, PD, MD, Crit, Dodge) of each wash type, and the range of its growth.
struct WashedGrowth {
  // An index into `kServantStats`.
  size_t stat;
  // The hero columns ending in 1 hold the upper bound and those ending in 2 the lower one.
  int HeroElement::*top;
  int HeroElement::*low;
};

// The position is the wash type that the client sends, which differs from the stat order: type 2
// changes stat 3 (PD) and type 3 changes stat 2 (MP).
constexpr auto kWashedGrowths =
    std::to_array<WashedGrowth>({{0, &HeroElement::LVHP1, &HeroElement::LVHP2},
                                 {1, &HeroElement::LVAP1, &HeroElement::LVAP2},
                                 {3, &HeroElement::LVPD1, &HeroElement::LVPD2},
                                 {2, &HeroElement::LVMP1, &HeroElement::LVMP2},
                                 {4, &HeroElement::LVMD1, &HeroElement::LVMD2},
                                 {5, &HeroElement::LVCrit1, &HeroElement::LVCrit2},
                                 {6, &HeroElement::LVDodge1, &HeroElement::LVDodge2}});

void saveGrowth(Context& context, const CSResetHeroGrowDataWraper& request) {
  Player& player = context.player;
  const WashedGrowth& washed = at(kWashedGrowths, request.WashType);
  Servant& servant = player.servant(request.ServantIndex);
  const HeroElement& hero = HeroTable::instance()->getHeroElement(servant.IdType);
  // The grown value comes from the client, so it is held to the hero's own range, both ends
  // included.
  require(hero.*washed.low <= request.GrowData && request.GrowData <= hero.*washed.top);
  require(request.Tone >= 0 && request.Tone <= kTopTone);
  const ServantStat& stat = kServantStats[washed.stat];
  servant.*stat.growth = request.GrowData;
  servant.*stat.growthTone = request.Tone;
  player.recomputeStats(request.ServantIndex);
}

/// Hand, auto and passive, by the kind that the client sends.
constexpr std::array<int32_t Servant::*, 3> kSkillKinds = {
    &Servant::HandSkillID, &Servant::AutoSkillID, &Servant::PassiveSkillID};

void upgradeSkill(Context& context, const CSUpSkillLevelWraper& request) {
  Player& player = context.player;
  // A reference to whichever of the three skill fields was picked; the assignment at the end
  // writes through it.
  int32_t& skill = player.servant(request.ServantIndex).*at(kSkillKinds, request.SkillType);
  const SkillElement& now = SkillTable::instance()->getSkillElement(skill);
  const SkillElement& next = SkillTable::instance()->getSkillElement(request.SkillID);
  require(now.valid && now.LV < kTopSkillLevel);
  // Only one step within the same class is allowed: from level 3 to level 4, not to 5 and not to
  // another class's level 4.
  require(next.valid && next.CLASS == now.CLASS && next.LV == now.LV + 1);
  // The price row is that of the current level, so going from 3 to 4 costs what row 3 says.
  const SkilllevelElement& price = SkilllevelTable::instance()->getSkilllevelElement(now.LV);
  require(price.valid);
  player.pay(kCoins, price.Money);
  // Passive skills use up the row's second item; hand and auto skills use the first.
  if (request.SkillType == kPassiveSkill) {
    player.take(price.Item2ID, price.Item2Count);
  } else {
    player.take(price.Item1ID, price.Item1Count);
  }
  skill = request.SkillID;
}

void callBack(Context& context, const CSHeroCallBackWraper& request) {
  Player& player = context.player;
  // The request's `HeroID` is only the key of this row. The servant given, and the id in the
  // reply, are the row's `HEROID`.
  const HolyrelicElement& relic =
      HolyrelicTable::instance()->getHolyrelicElement(static_cast<int>(request.HeroID));
  require(relic.valid);
  player.take(relic.HOLYRELICID, relic.NUM);
  player.pay(kCoins, relic.GOLD);
  const int packIndex = player.addServant(relic.HEROID);
  context.reply(SCHeroCallBackReplyWraper{.HeroID = relic.HEROID, .HeroIndex = packIndex});
}

/// Takes all but `left` of the book, and returns the experience in those taken.
int64_t takeBooks(Player& player, int book, int left) {
  const int owned = ServantUtil::getPlayerItemCount(player.ItemPack, book);
  // `left` is what remains, not what is used: with 10 owned and 3 left, 7 books are taken. A
  // number above what is owned would make the amount taken negative.
  require(left >= 0 && left <= owned);
  player.take(book, owned - left);
  // Widened before the multiplication, so that a large stack does not overflow 32 bits.
  return int64_t{owned - left} * ItemTable::instance()->getItemElement(book).EFFCETVAL;
}

void readBooks(Context& context, const CSUpHeroLevelWraper& request) {
  Player& player = context.player;
  Servant& servant = player.servant(request.ServantIndex);
  const auto [small, middle, large] = kExperienceBooks;
  // The three request fields are the numbers of books left after reading, as `takeBooks` expects.
  const int64_t experience = takeBooks(player, small, request.SmallBook) +
                             takeBooks(player, middle, request.MiddleBook) +
                             takeBooks(player, large, request.LargeBook);
  // When no experience was gained, the handler leaves before the level check, so such a request is
  // not refused for a servant at the cap.
  if (experience == 0) return;

  // The cap depends on both the servant's grade and the player's level, so raising either can let
  // a servant go on.
  const int cap = levelCap(servant.Tone, player.BaseLevel);
  require(servant.Level < cap);
  addExperience(servant, experience, cap);
  player.recomputeStats(request.ServantIndex);
}

void advance(Context& context, const CSHeroUpgradeWraper& request) {
  Player& player = context.player;
  const auto packIndex = static_cast<int>(request.HeroIndex);
  const auto twinIndex = static_cast<int>(request.MaterialIndex);
  Servant& servant = player.servant(packIndex);
  // The indexes are compared first, so a servant cannot serve as its own twin.
  require(twinIndex != packIndex && areTwins(servant, player.servant(twinIndex)));
  require(servant.Tone < kTopGrade);
  require(servant.Level >= HeroLevelTable::instance()->getHeroLevelElement(servant.Tone).Level);

  // The materials are those of the current grade, so they must be taken before `Tone` goes up.
  for (const auto& [itemId, count] : advanceMaterials(servant.Tone)) player.take(itemId, count);
  // The twin is used up. `servant` and `packIndex` are still used afterwards, so this relies on
  // the removal leaving other entries where they are.
  player.removeServant(twinIndex);
  ++servant.Tone;
  player.recomputeStats(packIndex);
}

const Feature kServants([](Handlers& handlers) {
  handlers.answer(sell, readBooks, advance, washPoint, saveGrowth, upgradeSkill, callBack);
});

}  // namespace
}  // namespace sandbox
