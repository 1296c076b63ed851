// The trial towers: beaten monsters, resets, and the way up to a tower's next level.

#include <algorithm>
#include <cstdlib>
#include <string>

#include "cscommon/lookups/CellMapTableUtil.h"
#include "cscommon/lookups/TableUtil.h"
#include "cscommon/lookups/TowerMasks.h"
#include "sandbox/world/Feature.h"
#include "sandbox/world/Prizes.h"

namespace sandbox {
namespace {

constexpr int kFreeResetsPerDay = 1;
constexpr int kPerMille = 1000;

size_t towerCount(const Player& player) {
  // An index below the smaller of the two sizes is valid both in the table and in the player's
  // list.
  return std::min(TowerDisplayTable::instance()->getAllTowerDisplayElement().size(),
                  player.TrialTower.size());
}

/// The map of the tower's level, if there is one.
const CellMapElement* levelMap(int tower, int level) {
  const auto& towers = CellMapTableUtil::instance()->getAllTrialMapInfo();
  // The sign is tested before the cast, as a negative number would turn into a huge size_t.
  if (tower < 0 || static_cast<size_t>(tower) >= towers.size()) return nullptr;
  const auto& levels = towers[tower];
  if (level < 0 || static_cast<size_t>(level) >= levels.size()) return nullptr;
  const CellMapElement& map = levels[level];
  // A map that is listed for the level but has no row in CellMapTable counts as no map.
  return CellMapTable::instance()->isHasCellMapElement(map.ID) ? &map : nullptr;
}

std::string lastFoughtKey(const Player& player) {
  return "trial-tower-last-fought-" + std::to_string(player.BaseId);
}

/// Drops each by its chance.
PBBattlePrizeWraper drawPrize(const MonsterGroupElement& group) {
  // Chances are in thousandths: 300 lets the rolls 0 to 299 through, 1000 drops every time and 0
  // never.
  return prizeOf(group, [](int chance) { return lrand48() % kPerMille < chance; });
}

void finishMonster(Context& context, const CSTrialTowerFinishMonsterWraper& request) {
  Player& player = context.player;
  require(request.Tower >= 0 && static_cast<size_t>(request.Tower) < towerCount(player));
  PBTrialTowerItemWraper& tower = player.TrialTower[request.Tower];
  // The client must name the level the tower is on now, so a request meant for a level since left
  // is refused.
  require(request.Level == tower.Level);
  const CellMapElement* map = levelMap(request.Tower, tower.Level);
  require(map != nullptr);
  const CellMapTableUtil& maps = *CellMapTableUtil::instance();
  require(request.Monster >= 0 && request.Monster < maps.getMapMonsterSize(map->ID));
  // A monster pays out once; its bit stays set until the tower climbs, is reset or is renewed.
  require(!TowerMasks::isSet(tower.Monster, request.Monster));

  tower.Monster = TowerMasks::withBit(tower.Monster, request.Monster);
  tower.LastMonster = request.Monster;
  player.pay(kStamina, TableUtil::getOptionalConfig(Option::MapFightStamina));
  const PBBattlePrizeWraper prize = drawPrize(maps.getMapMonsterInfo(map->ID, request.Monster));
  player.grant(prize);
  context.reply(SCNoticeTrialTowerPrizeWraper{.Prize = prize});
  // Written last, once the stamina is paid: a refusal restores the player but does not undo what
  // is in the store. finishTower reads this to learn which tower to raise.
  context.world.store().write(lastFoughtKey(player), std::to_string(request.Tower));
}

void resetTower(Context& context, const CSTrialTowerResetWraper& request) {
  Player& player = context.player;
  require(request.TowerIndex >= 0 && static_cast<size_t>(request.TowerIndex) < towerCount(player));
  PBTrialTowerItemWraper& tower = player.TrialTower[request.TowerIndex];
  // With no monster beaten on the current level the request is refused, and no reset is used up.
  require(tower.ResetLeft > 0 && tower.Monster != 0);
  --tower.ResetLeft;
  tower.Level = 0;
  tower.Monster = 0;
  tower.LastMonster = -1;
}

/// Any id is accepted: the tower is the one last fought.
void finishTower(Context& context, const CSTrialTowerFinishTowerWraper&) {
  Player& player = context.player;
  const auto last = context.world.store().read(lastFoughtKey(player));
  // A player who has not fought in a tower yet gets no refusal; the request just changes nothing.
  if (!last) return;
  const int index = std::atoi(last->c_str());
  if (index < 0 || static_cast<size_t>(index) >= towerCount(player)) return;
  PBTrialTowerItemWraper& tower = player.TrialTower[index];
  const CellMapElement* map = levelMap(index, tower.Level);
  // The top level has no successor, so a tower there keeps its level and its beaten monsters. With
  // levels 0 to 2, a tower on 2 finds no map for 3 and stops here.
  if (!map || !levelMap(index, tower.Level + 1)) return;
  if (!TowerMasks::allSet(tower.Monster,
                          CellMapTableUtil::instance()->getMapMonsterSize(map->ID))) {
    return;
  }
  ++tower.Level;
  // The mask belongs to one level; left as it was, it would mark monsters of the next level as
  // beaten.
  tower.Monster = 0;
  tower.LastMonster = -1;
}

void renewTowers(Context& context) {
  Player& player = context.player;
  for (size_t i = 0; i < towerCount(player); ++i) {
    PBTrialTowerItemWraper& tower = player.TrialTower[i];
    // Set rather than added to, so unused resets do not pile up over the days.
    tower.ResetLeft = kFreeResetsPerDay;
    tower.Level = 0;
    tower.LastMonster = -1;
    tower.Monster = 0;
  }
}

const Feature kTrialTower([](Handlers& handlers) {
  handlers.answer(finishMonster, resetTower, finishTower);
  handlers.onNewPlayer.push_back(renewTowers);
  handlers.onNewDay.push_back(renewTowers);
});

}  // namespace
}  // namespace sandbox
