/*
 * Works out what feeding servants to a target would yield and whether that feed may be sent. The
 * forecast pools the target's experience with that of the materials, walks the levels with it, and
 * takes stats, coins and item from the level reached. The refusal check then holds this forecast
 * against the player's coins and bag.
 */
#include "Classes/screens/servant/FeedingRules.h"

#include "Classes/ui/servant/Roster.h"
#include "Classes/ui/servant/ServantLook.h"
#include "cscommon/servant/ServantUtil.h"

namespace FeedingRules {

bool mayBeFed(const LogicPlayer& player, int packIndex, int target) {
  return packIndex != target && Roster::isServant(player.getServantPack(packIndex).IdType) &&
         !player.isServantLocked(packIndex);
}

std::vector<int> automaticMaterials(const LogicPlayer& player, int target) {
  std::vector<int> chosen;
  for (int index = 0; index < LogicPlayer::getMaxServantNum(); ++index) {
    if (chosen.size() == kMostMaterials) break;
    if (mayBeFed(player, index, target) && player.getServantPack(index).Tone <= kAutomaticTopTone) {
      chosen.push_back(index);
    }
  }
  return chosen;
}

int goldCost(std::span<const PBPlayerServantCoreWraper> materials) {
  int gold = 0;
  for (const auto& material : materials) {
    // An IdType of -1 marks an empty place, which costs nothing.
    if (material.IdType != -1) gold += ServantLook::heroOf(material.IdType).MONEY;
  }
  return gold;
}

Forecast forecast(const PBPlayerServantCoreWraper& target,
                  std::span<const PBPlayerServantCoreWraper> materials, int playerLevel,
                  const StatPreview& stats) {
  Forecast result{.life = target.Life, .attack = target.Atk};
  // The pool starts with what is already on the bar: 30 there and materials worth 50 send 80 into
  // the walk, while addedExp stays 50.
  int64_t pool = target.CurLevelExp;
  for (const auto& material : materials) pool += feedExperience(material);
  result.addedExp = pool - target.CurLevelExp;
  result.gold = goldCost(materials);
  const LevelWalk walk = walkLevels(target.IdType, target.Level, pool, kHighestWalkedLevel);
  result.level = walk.level;
  result.pool = walk.pool;
  result.beyond = walk.level > playerLevel;
  // Without a climb the life and attack stay those of the record.
  if (walk.level != target.Level) {
    const PBPlayerServantCoreWraper grown = stats.grownTo(target, walk.level);
    result.life = grown.Life;
    result.attack = grown.Atk;
  }
  const auto items = feedItems(ServantLook::modelOf(target.IdType).JOB, target.Level, walk.level);
  if (!items.empty() && items.front().id != -1) result.item = items.front();
  return result;
}

std::optional<Refusal> refusalToFeed(const LogicPlayer& player, int target, size_t materials,
                                     const Forecast& forecast) {
  // Coins are judged first, so a player who cannot pay is told so even when no target is picked.
  if (player.MoneyCoin < forecast.gold) return Refusal::Coins;
  if (target < 0) return Refusal::NoTarget;
  if (materials == 0) return Refusal::NoMaterials;
  if (forecast.beyond) return Refusal::Beyond;
  if (forecast.item &&
      ServantUtil::getPlayerItemCount(player.ItemPack, forecast.item->id) < forecast.item->count) {
    return Refusal::Items;
  }
  return std::nullopt;
}

}  // namespace FeedingRules
