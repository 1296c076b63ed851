// Making command spells of seven servants, and spending servants' potential points.

#include <algorithm>
#include <numeric>
#include <set>

#include "cscommon/lookups/TableUtil.h"
#include "cscommon/servant/ServantStats.h"
#include "cscommon/tables/ServantTables.h"
#include "sandbox/world/Feature.h"

namespace sandbox {
namespace {

constexpr size_t kServantsPerSpell = 7;
constexpr int kNoSpell = -1;
constexpr int kSplitPoints = 20;

/// The stat (Life, AP, MP, PD, MD, Crit, Dodge) of each field of a saved split, in its order.
constexpr std::array<size_t, 7> kSplitStats = {0, 1, 3, 2, 4, 5, 6};
/// The stat of each attribute of a spell, from 1: life, AP, PD, MP, MD, dodge, crit.
constexpr std::array<size_t, 7> kSpellStats = {0, 1, 3, 2, 4, 6, 5};

/// Takes servants of other line-ups and training along; the active line-up's stay.
void createSpell(Context& context, const CSCreateSpellWraper& request) {
  Player& player = context.player;
  require(SpellTable::instance()->isHasSpellElement(request.SpellId));
  const std::set<int> chosen(request.ServantIdxs.begin(), request.ServantIdxs.end());
  require(chosen.size() == kServantsPerSpell && !chosen.contains(-1));
  const auto& active = elementOr(player.BattleArrayGroup, player.BattleArrayActive).BattleChar;
  for (const int packIndex : chosen) {
    require(std::ranges::count(active, packIndex) == 0);
    player.servant(packIndex);
    for (auto& lineUp : player.BattleArrayGroup) {
      std::ranges::replace(lineUp.BattleChar, packIndex, -1);
    }
    for (auto& slot : player.Train) {
      if (slot.TrainServantIndex == packIndex) slot = {.IsOpened = slot.IsOpened};
    }
    player.removeServant(packIndex);
  }
  player.grant(request.SpellId);
}

void payForSplit(Context& context, const CSGetOutPotentailPointWraper&) {
  context.player.pay(kCoins, TableUtil::getOptionalConfig(Option::RandomPotentialCoins));
}

void savePotential(Context& context, const CSSaveHeroDataWraper& request) {
  Player& player = context.player;
  Servant& servant = player.servant(request.ServantIdx);
  if (request.SpellId == kNoSpell) {
    const std::array split = {request.life, request.ad,  request.df, request.ap,
                              request.pf,   request.crt, request.dg};
    require(std::ranges::all_of(split, [](int value) { return value >= 0; }));
    require(std::accumulate(split.begin(), split.end(), 0) == kSplitPoints);
    require(servant.PotentialPoint >= kSplitPoints);
    for (size_t field = 0; field < split.size(); ++field) {
      servant.*kServantStats[kSplitStats[field]].potential += split[field];
    }
    servant.PotentialPoint -= kSplitPoints;
  } else {
    const SpellElement& spell = SpellTable::instance()->getSpellElement(request.SpellId);
    require(spell.valid && servant.PotentialPoint >= spell.VALUE);
    player.pay(kDiamonds, TableUtil::getOptionalConfig(Option::SpellPotentialPrice));
    player.take(spell.SPELLID);
    servant.*kServantStats[at(kSpellStats, spell.ADDATTRIBUTE - 1)].potential += spell.VALUE;
    servant.PotentialPoint -= spell.VALUE;
  }
  player.recomputeStats(request.ServantIdx);
}

const Feature kSpells([](Handlers& handlers) {
  handlers.answer(createSpell, payForSplit, savePotential);
});

}  // namespace
}  // namespace sandbox
