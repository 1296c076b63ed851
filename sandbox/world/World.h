#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "sandbox/world/Player.h"
#include "sandbox/world/Store.h"

namespace sandbox {

/// Everyone who plays here. The tables must be loaded first.
class World {
 public:
  /// Reads the players that earlier runs left in the store.
  explicit World(Store& store);

  /// The account's player, or null before its first login.
  Player* findByAccount(std::string_view account);
  /// A real player or a neighbour; null when there is none.
  Player* findById(int64_t id);
  Player* findByNickname(std::string_view nickname);

  Player& addPlayer(std::string_view account);
  void save(const Player& player);

  /// Those who have logged in here, in the order of their first login.
  std::deque<Player>& players() { return m_players; }
  /// Made up anew at every start, weakest first: what a feature changes in them is not saved.
  std::vector<Player>& neighbours() { return m_neighbours; }
  /// For what a feature must remember beside the players' values.
  Store& store() { return m_store; }

 private:
  int64_t nextId() const;

  Store& m_store;
  std::deque<Player> m_players;
  std::vector<Player> m_neighbours;
};

}  // namespace sandbox
