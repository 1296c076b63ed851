/*
 * Loads the corps from the store, changes them in memory and writes them back one record at a
 * time. A Registry reads the list of ids and then each record when it is built; if there is no
 * list yet, it makes up the first eleven corps from the neighbours. Handlers get references into
 * its vector, change them and must call save, or the change is lost with the Registry. The free
 * functions find, count and fill the member and request slots of a single corps, where a PlayerId
 * of kNobody marks a free slot.
 */
#include "sandbox/handlers/CorpsRegistry.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <stdexcept>

#include "cscommon/lookups/CorpsTableUtil.h"
#include "cscommon/lookups/FightTableUtil.h"
#include "cscommon/tables/SocialTables.h"
#include "sandbox/world/Refusal.h"

namespace sandbox::corps {
namespace {

constexpr int64_t kFirstCorpsId = 501;
constexpr int kDay = 86400;

constexpr std::string_view kListKey = "corps";
constexpr std::string_view kMadeUpNames[] = {"Oakhold",    "Ironvale", "Emberwatch",  "Stormcrest",
                                             "Ravenmoor",  "Duskfall", "Brightwater", "Thornfield",
                                             "Silverpine", "Ashgrove", "Wolfden"};

std::string recordKey(int64_t id) { return fmt::format("corps-{}", id); }

}  // namespace

std::string removalKey(int64_t playerId) { return fmt::format("corps-removed-{}", playerId); }

int memberLimit(const Corps& corps) {
  return JtTable::instance()->getJtElement(corps.BaseData.Level).MEMBER;
}

// A snapshot of the player at this moment: level, attack and name do not follow later changes. A
// player without an offline time gets the current one.
Member memberOf(const Player& player, int job) {
  return {.PlayerId = player.BaseId,
          .Contribute = 0,
          .NickName = player.BaseNickName,
          .Level = player.BaseLevel,
          .Job = job,
          .JoinTime = now(),
          .OfflineTime = player.OfflineTime > 0 ? player.OfflineTime : now(),
          .FamilyID = player.Family,
          .PlayerTone = 0,
          .PlayerAtk = FightTableUtil::getFightPower(player.team())};
}

std::array<PBCorpsShopServantWraper, 5> shopAt(int level) {
  const CorpsTableUtil& util = *CorpsTableUtil::instance();
  const int drawLevel = std::clamp(level - 1, 0, std::max(util.getMaxLevel() - 1, 0));
  std::array<PBCorpsShopServantWraper, 5> shop;
  // The draw may bring fewer servants than there are slots. The copy then fills the front and
  // leaves the remaining slots as they were created.
  const CorpsTableUtil::Shop drawn = util.generateRandomShopServant(drawLevel);
  std::copy_n(drawn.begin(), std::min(drawn.size(), shop.size()), shop.begin());
  return shop;
}

Registry::Registry(Context& context) : m_store(context.world.store()) {
  const auto list = m_store.read(kListKey);
  if (!list) {
    // Only a missing list leads here. A list that is present but empty gives a registry without
    // corps.
    makeUp(context.world.neighbours());
    return;
  }
  for (std::string_view rest = *list; !rest.empty();) {
    int64_t id = 0;
    const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), id);
    if (error != std::errc{}) throw std::runtime_error("the saved corps list is damaged");
    m_corps.push_back(m_store.recall<Corps>(recordKey(id)));
    // Drops the number and the space after it: from "501 502 " the first pass leaves "502 " and
    // the second leaves nothing. The min covers a last number without a space. Two spaces in a row
    // would fail to parse and count as damage.
    rest.remove_prefix(std::min(rest.size(), static_cast<size_t>(end - rest.data()) + 1));
  }
}

// The pointer leads into the vector, so a later add may invalidate it. An id of kNobody matches no
// corps, as ids start at 501.
Corps* Registry::find(int64_t id) {
  const auto found =
      std::ranges::find(m_corps, id, [](const Corps& c) { return c.BaseData.CorpsId; });
  return found != m_corps.end() ? &*found : nullptr;
}

Corps& Registry::get(int64_t id) {
  Corps* corps = find(id);
  require(corps != nullptr);
  return *corps;
}

bool Registry::isNameTaken(std::string_view name) const {
  // The comparison is exact, so names that differ only in case count as different.
  return std::ranges::any_of(m_corps, [&](const Corps& c) { return c.BaseData.Name == name; });
}

Corps& Registry::add(std::string name, int level) {
  // Ids follow from the number of records: the eleven made-up corps get 501 to 511 and the next
  // gets 512. They stay unique only as long as no record is taken out of the vector.
  const int64_t id = kFirstCorpsId + std::ssize(m_corps);
  // Growing the vector may move the records, so references obtained before this call must not be
  // used after it.
  Corps& corps = m_corps.emplace_back();
  corps.BaseData = {.Name = std::move(name), .CorpsId = id, .Level = level};
  corps.ShopServant = shopAt(level);
  return corps;
}

// Writes only the corps it is given; changes to others need their own call. The id list is written
// anew each time, which is how a newly added corps gets into it.
void Registry::save(const Corps& corps) {
  m_store.keep(recordKey(corps.BaseData.CorpsId), corps);
  std::string list;
  for (const Corps& each : m_corps) list += fmt::format("{} ", each.BaseData.CorpsId);
  m_store.write(kListKey, list);
}

void Registry::makeUp(const std::vector<Player>& neighbours) {
  const int corpsCount = static_cast<int>(std::size(kMadeUpNames));
  for (int i = 0; i < corpsCount; ++i) {
    // Levels run from 1 to 10 and then start over, so the eleventh corps is at level 1 again.
    Corps& corps = add(std::string(kMadeUpNames[i]), i % 10 + 1);
    corps.BaseData.Exp = JtTable::instance()->getJtElement(corps.BaseData.Level).EXP / 2;
    corps.BaseData.Coin = 1000 * (i + 3);
    corps.BaseData.Rank = i + 1;
    // The levels cycle through 0 to 3, shifted by one per corps: the first starts 0, 1, 2, 3 and
    // the second 1, 2, 3, 0.
    for (int skill = 0; skill < 8; ++skill) corps.Skill[skill].Level = (i + skill) % 4;
    // A commander and a vice commander each, the last two neighbours in the first corps.
    const auto place = [&](size_t neighbour, int job) {
      // With too few neighbours, the later places simply stay empty.
      if (neighbour >= neighbours.size()) return;
      Member member = memberOf(neighbours[neighbour], job);
      // Neighbour 13 joined 13 days ago and has contributed 650, which makes the members differ in
      // a repeatable way.
      member.JoinTime = now() - static_cast<int>(neighbour) * kDay;
      member.Contribute = 50 * static_cast<int>(neighbour);
      *std::ranges::find(corps.Member, kNobody, &Member::PlayerId) = member;
    };
    place(i, kCommander);
    place(i + corpsCount, kViceCommander);
    if (i == 0) {
      for (size_t n = 2 * corpsCount; n < neighbours.size(); ++n) place(n, kMember);
    }
  }
  for (const Corps& corps : m_corps) save(corps);
}

// Without the test against kNobody, looking for -1 would return a free slot as if it were a
// member.
Member* memberWithId(Corps& corps, int64_t id) {
  const auto found = std::ranges::find(corps.Member, id, &Member::PlayerId);
  return found != corps.Member.end() && id != kNobody ? &*found : nullptr;
}

Member* requestWithId(Corps& corps, int64_t id) {
  const auto found = std::ranges::find(corps.RequestJoinMember, id, &Member::PlayerId);
  return found != corps.RequestJoinMember.end() && id != kNobody ? &*found : nullptr;
}

Member* freeRequest(Corps& corps) {
  const auto found = std::ranges::find(corps.RequestJoinMember, kNobody, &Member::PlayerId);
  return found != corps.RequestJoinMember.end() ? &*found : nullptr;
}

int membersWithAJob(const Corps& corps) {
  // A record counts only when it has both a player and a job, the same test by which describe
  // picks the members to show.
  return static_cast<int>(std::ranges::count_if(
      corps.Member, [](const Member& m) { return m.PlayerId != kNobody && m.Job != kNoJob; }));
}

Member& ownRecord(Corps& corps, const Player& player) {
  Member* own = memberWithId(corps, player.BaseId);
  require(own != nullptr);
  return *own;
}

void syncSkills(Player& player, const Corps& corps) { player.CorpsSkills = corps.Skill; }

// The requirement comes before any change, so a refusal leaves both player and corps as they were.
// It does not look for an existing membership, and the caller still has to save the corps.
void enter(Player& player, Corps& corps, int job) {
  const auto free = std::ranges::find(corps.Member, kNobody, &Member::PlayerId);
  require(free != corps.Member.end() && membersWithAJob(corps) < memberLimit(corps),
          Tip::CorpsFull);
  *free = memberOf(player, job);
  player.CorpsId = corps.BaseData.CorpsId;
  // Joining drops the player's list of pending requests.
  player.CorpsRequestJoin.fill(kNobody);
  syncSkills(player, corps);
  // Drawn anew for this player, not copied from the corps, so members hold separate offers.
  player.CorpsShopServants = shopAt(corps.BaseData.Level);
}

}  // namespace sandbox::corps
