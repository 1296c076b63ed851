/*
 * Answers which pack slots hold servants and builds the sorted, filtered lists that screens show.
 * A list reads the player's pack slot by slot, drops what the query leaves out, marks the members
 * of the query's line-up, and sorts those first and the rest by the query's order. The two entry
 * functions work as a pair: a snapshot from entriesHolding is later compared with the present
 * state by entriesFilledSince.
 */
#include "Classes/ui/servant/Roster.h"

#include <algorithm>
#include <tuple>

#include "cscommon/tables/ServantTables.h"

namespace Roster {

LogicPlayer::LineUp activeLineUp() {
  const LogicPlayer& player = *LogicPlayer::instance();
  return player.getBattleArray(player.BattleArrayActive);
}

bool isInLineUp(const LogicPlayer::LineUp& lineUp, int packIndex) {
  // A line-up can hold kNobody in its places, so without the first test the index -1 would be
  // found there.
  return packIndex != kNobody && std::ranges::find(lineUp, packIndex) != lineUp.end();
}

bool isServant(int typeId) { return typeId != 0 && typeId != -1; }

std::vector<bool> entriesHolding() {
  std::vector<bool> holding;
  for (const auto& servant : LogicPlayer::instance()->getAllServant()) {
    holding.push_back(isServant(servant.IdType));
  }
  return holding;
}

std::vector<int> entriesFilledSince(const std::vector<bool>& before) {
  const std::vector<bool> now = entriesHolding();
  std::vector<int> filled;
  for (size_t i = 0; i < now.size(); ++i) {
    // Entries past the end of the snapshot count as empty then, so a pack that has grown is
    // handled too. With a snapshot of {true, false} and {true, true, true} now, the result is 1
    // and 2.
    if (now[i] && !(i < before.size() && before[i])) filled.push_back(static_cast<int>(i));
  }
  return filled;
}

bool strongestFirst(const LogicServant& a, const LogicServant& b) {
  const auto standing = [](const LogicServant& servant) {
    // Tuples compare from left to right and true is greater than false, so the captain wins before
    // the grade is looked at, and the level matters only between equal grades. Comparing with >
    // keeps the order strict, as the sort requires.
    return std::tuple(servant.getPackIndex() == kCaptain, servant.getTone(), servant.getLevel());
  };
  return standing(a) > standing(b);
}

bool highestClassFirst(const LogicServant& a, const LogicServant& b) {
  const auto standing = [](const LogicServant& servant) {
    const int gradeClass = HeroLevelTable::instance()->getHeroLevelElement(servant.getTone()).Class;
    return std::tuple(servant.getPackIndex() == kCaptain, gradeClass, servant.getLevel());
  };
  return standing(a) > standing(b);
}

bool inPackOrder(const LogicServant& a, const LogicServant& b) {
  return a.getPackIndex() < b.getPackIndex();
}

namespace {

bool isLeftOut(const Query& query, const LogicPlayer& player, int index) {
  // The pack index is never negative here, so an except of kNobody leaves nobody out.
  return index == query.except || (query.outsideLineUp && isInLineUp(query.lineUp, index)) ||
         (query.notTraining && player.isServantTraining(index)) ||
         (query.notLocked && player.isServantLocked(index));
}

}  // namespace

std::vector<servantInfo> list(const Query& query) {
  const LogicPlayer& player = *LogicPlayer::instance();
  std::vector<servantInfo> entries;
  entries.reserve(static_cast<size_t>(std::ranges::count_if(
      player.ServantPack, [](const auto& slot) { return isServant(slot.IdType); })));
  for (int index = 0; index < LogicPlayer::getMaxServantNum(); ++index) {
    // The tests that need only the index come before the servant is fetched; the job test has to
    // wait for it.
    if (!isServant(player.ServantPack[index].IdType) || isLeftOut(query, player, index)) continue;
    LogicServant servant = player.getServant(index);
    if (query.job != kAllJobs && servant.getJob() != query.job) continue;
    entries.push_back({std::move(servant), isInLineUp(query.lineUp, index)});
  }
  // An entry is large, so the sort moves pointers and each entry moves once.
  std::vector<servantInfo*> order;
  order.reserve(entries.size());
  // The pointers stay valid because entries neither grows nor shrinks from here on.
  for (servantInfo& entry : entries) order.push_back(&entry);
  std::ranges::stable_sort(order, [&query](const servantInfo* a, const servantInfo* b) {
    // Line-up membership outranks query.order, so a captain outside the line-up comes after its
    // members. With outsideLineUp set, no entry is marked and query.order alone decides.
    return a->inBattle != b->inBattle ? a->inBattle : query.order(a->servant, b->servant);
  });
  std::vector<servantInfo> sorted;
  sorted.reserve(entries.size());
  for (servantInfo* entry : order) sorted.push_back(std::move(*entry));
  return sorted;
}

}  // namespace Roster
