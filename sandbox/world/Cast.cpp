#include "sandbox/world/Cast.h"

#include <fmt/core.h>

#include <algorithm>

#include "cscommon/lookups/SkillTableUtil.h"
#include "cscommon/protocol/Nicknames.h"
#include "cscommon/servant/ServantGrowth.h"
#include "cscommon/tables/ItemTables.h"
#include "cscommon/tables/PlayerTables.h"
#include "cscommon/tables/ServantTables.h"
#include "cscommon/tables/SkillTables.h"
#include "cscommon/tables/WorldTables.h"

namespace sandbox {
namespace {

constexpr int kFamilies = 3;
constexpr int kCaptainPlace = 4;
constexpr int kHelperPlace = 5;
constexpr int kFirstNeighbourId = 101;
constexpr int kFirstBagItem = 1001000;
constexpr int kEveryGuideStep = -1;
constexpr int kVigourMark = 1020001;
constexpr int kMightSeal = 1020005;
/// The first of the veteran's spares that have learnt skills.
constexpr int kLearnedSpares = 12;

/// The servant type in each place of a line-up; 0 leaves it empty. The family's servant leads.
using Team = std::array<int, 10>;

constexpr Team kNewcomerTeam = {0, 900005, 0, 900004, 0, 900006};
constexpr Team kVeteranTeam = {900018, 900021, 900020, 900019, 0,
                               900016, 900015, 900017, 900004, 900014};

constexpr std::string_view kNeighbourNames[] = {
    "Alder",  "Brynn", "Cedric", "Dahlia", "Edda",  "Fenn",   "Gwen",  "Hollis",
    "Isolde", "Jory",  "Kestra", "Linus",  "Maren", "Nico",   "Odile", "Perrin",
    "Quinn",  "Rowan", "Sable",  "Tamsin", "Ulric", "Vesper", "Wren",  "Yorick"};

int nthServantType(size_t n) {
  const auto& types = HeroTable::instance()->getAllHeroElement();
  return types[n % types.size()].ID;
}

/// Fills a player just made, where it lies: a player is too large to move cheaply.
void begin(Player& player, int level, int64_t id, std::string_view nickname, int family) {
  player.BaseId = id;
  player.BaseNickName = nickname;
  player.BaseLevel = level;
  player.BasePhysical = MasterTable::instance()->getMasterElement(level).PHY;
  player.BasePhyPreUpdateTime = now();
  player.Birthday = now();
  player.DanLevel = 1;
  joinFamily(player, family);
}

Player beginAt(int level, int64_t id, std::string_view nickname, int family) {
  Player player;
  begin(player, level, id, nickname, family);
  return player;
}

/// Moves a skill of the servant to another level of its class.
void setSkillLevel(int32_t& skill, int level) {
  const int skillClass = SkillTable::instance()->getSkillElement(skill).CLASS;
  skill = SkillTableUtil::instance()->getSkillByClassLevel(skillClass, level);
}

/// Raises the servant to that level, at the lowest grade that allows it.
void raise(Player& player, int packIndex, int level) {
  const auto& grades = HeroLevelTable::instance()->getAllHeroLevelElement();
  const auto grade = std::ranges::lower_bound(grades, level, {}, &HeroLevelElement::Level);
  Servant& servant = player.servant(packIndex);
  servant.Level = level;
  servant.Tone = grade != grades.end() ? grade->Number : grades.back().Number;
  // Fills the bar of one that stands at its grade's limit.
  addExperience(servant, 0, levelCap(servant.Tone, level + 1));
  player.recomputeStats(packIndex);
}

void field(Player& player, const Team& team, int level) {
  PBBattleArrayWraper& lineUp = player.BattleArrayGroup[0];
  lineUp.CaptainIndex = kCaptainPlace;
  lineUp.BattleChar[kCaptainPlace] = 0;
  for (size_t place = 0; place < team.size(); ++place) {
    if (team[place] != 0) lineUp.BattleChar[place] = player.addServant(team[place]);
  }
  for (const int packIndex : lineUp.BattleChar) {
    if (packIndex >= 0) raise(player, packIndex, level);
  }
}

Player newcomer(int64_t id) {
  Player player = beginAt(1, id, fmt::format("{}{}", kUnnamedPrefix, id), 1);
  player.MoneyCoin = 5'000;
  player.MoneyDiamond = 100;
  field(player, kNewcomerTeam, 1);
  return player;
}

Player veteran(int64_t id, std::string_view nickname, size_t servants) {
  Player player = beginAt(40, id, nickname, 1);
  player.VipLevel = 3;
  player.ChargeTotal = VipprerogativeTable::instance()->getVipprerogativeElement(3).PRICE;
  player.TotalChargeDiamond = player.ChargeTotal;
  // A top-up of 1 brings 10 diamonds.
  player.TotalChargeRmb = player.ChargeRmb = player.ChargeTotal / 10;
  player.MoneyCoin = 2'000'000;
  player.MoneyDiamond = 20'000;
  player.MoneyFriendPoint = 5'000;
  player.StonePieceRed = player.StonePieceBlue = player.StonePieceYellow = 500;
  player.GuideStepArray.fill(kEveryGuideStep);
  for (const ItemElement& item : ItemTable::instance()->getAllItemElement()) {
    if (item.ID > kFirstBagItem) player.grant(item.ID, 99);
  }

  field(player, kVeteranTeam, 35);
  // No level opens a sixth place on the field: a helper stands there.
  player.BattleArrayGroup[0].BattleChar[kHelperPlace] = -1;
  for (size_t n = kVeteranTeam.size(); n < servants; ++n) {
    // Every other spare has reached its first level cap, and so can be advanced.
    raise(player, player.addServant(nthServantType(n)), n % 2 == 0 ? 10 : 1);
  }
  // The first spare has a hand skill at the top level, and a passive halfway there.
  Servant& spare = player.servant(static_cast<int>(kVeteranTeam.size()));
  setSkillLevel(spare.HandSkillID, 7);
  setSkillLevel(spare.PassiveSkillID, 5);
  // Potential to spend on the captain, one point short of a split on the next, and two spells.
  player.servant(0).PotentialPoint = 45;
  player.servant(1).PotentialPoint = 19;
  player.grant(kVigourMark, 3);
  player.grant(kMightSeal, 1);
  // A few spares have learnt skills beyond their own, which they can be made to forget.
  for (int packIndex = kLearnedSpares; packIndex < kLearnedSpares + 3; ++packIndex) {
    Servant& learned = player.servant(packIndex);
    learned.SkillId[2] = learned.AutoSkillID;
    learned.SkillId[4] = learned.PassiveSkillID;
  }
  return player;
}

Player hoarder(int64_t id) {
  Player player = veteran(id, "Magpie", SyncedValues().ServantPack.size());
  player.BaseBuyServantPackNum = static_cast<int>(player.ServantPack.size());
  return player;
}

void makeNeighbour(Player& player, int rank) {
  const int level = 2 + 2 * rank;
  begin(player, level, kFirstNeighbourId + rank, kNeighbourNames[rank], 1 + rank % kFamilies);
  player.OfflineTime = now() - rank % 6 * 3600 - 600;
  Team team{};
  for (const int place : {0, 1, 2, 3, 5}) team[place] = nthServantType(3 + rank + 2 * place);
  field(player, team, level);
  // Their helpers would all look alike if the family's servant led.
  player.BattleArrayGroup[0].CaptainIndex = 1;
  // Some have charged diamonds, so that both leaderboards have rows.
  player.TotalChargeDiamond = rank % 4 * 250;
  player.deriveCopies();
}

}  // namespace

Player makePlayer(std::string_view account, int64_t id) {
  Player player = account == "veteran"   ? veteran(id, "Aldous", 60)
                  : account == "hoarder" ? hoarder(id)
                                         : newcomer(id);
  player.AccountName = account;
  return player;
}

std::vector<Player> makeNeighbours() {
  std::vector<Player> neighbours;
  neighbours.reserve(std::size(kNeighbourNames));
  for (int rank = 0; rank < std::ssize(kNeighbourNames); ++rank) {
    makeNeighbour(neighbours.emplace_back(), rank);
  }
  return neighbours;
}

void joinFamily(Player& player, int family) {
  const familyElement& row = familyTable::instance()->getfamilyElement(family);
  require(row.valid && row.isopen != 0);
  player.Family = family;
  wearHousePortrait(player);
  player.ServantPack[0] = {};
  player.recomputeStats(player.addServant(row.hero_id));
}

void wearHousePortrait(Player& player) {
  const familyElement& row = familyTable::instance()->getfamilyElement(player.Family);
  if (!row.valid) return;
  player.BaseHeadShow = row.hero_id;
  player.HeadShow = row.hero_id;
}

}  // namespace sandbox
