// The corps records: every corps, kept in the store a record each, and the members in them.

#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "sandbox/world/Context.h"

namespace sandbox::corps {

enum Job : int { kNoJob = 0, kCommander = 1, kViceCommander = 2, kMember = 3 };

constexpr int64_t kNobody = -1;

using Corps = PBCorpsDataWraper;
using Member = PBCorpsMemberWraper;

/// The store key that marks a player as removed from their corps until they next look at it.
std::string removalKey(int64_t playerId);

int memberLimit(const Corps& corps);
Member memberOf(const Player& player, int job);

/// The shop offer of a corps at that level, five slots with empty ones at the end.
std::array<PBCorpsShopServantWraper, 5> shopAt(int level);

/// Every corps, read from the store at each request and written back after a change.
class Registry {
 public:
  explicit Registry(Context& context);

  std::vector<Corps>& all() { return m_corps; }
  int count() const { return static_cast<int>(m_corps.size()); }

  Corps* find(int64_t id);
  Corps& get(int64_t id);
  bool isNameTaken(std::string_view name) const;
  Corps& add(std::string name, int level);

  /// Writes the changed record, and the list when it grew.
  void save(const Corps& corps);

 private:
  void makeUp(const std::vector<Player>& neighbours);

  Store& m_store;
  std::vector<Corps> m_corps;
};

Member* memberWithId(Corps& corps, int64_t id);
Member* requestWithId(Corps& corps, int64_t id);
Member* freeRequest(Corps& corps);
int membersWithAJob(const Corps& corps);

/// The asker's own record in their corps; refuses one who is in none.
Member& ownRecord(Corps& corps, const Player& player);

void syncSkills(Player& player, const Corps& corps);

/// The player takes a free member slot of the corps with that job.
void enter(Player& player, Corps& corps, int job);

}  // namespace sandbox::corps
