/*
 * Holds the players who have logged in and the made-up neighbours, and searches the players first.
 * Ids run on from 1001 without gaps, and each names the player's key in the store, so loading
 * needs no list of who was saved.
 */
#include "sandbox/world/World.h"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

#include "cscommon/protocol/SyncStream.h"
#include "sandbox/world/Cast.h"

namespace sandbox {
namespace {

constexpr int64_t kFirstPlayerId = 1001;

std::string storeKey(int64_t id) { return fmt::format("player-{}", id); }

Player* find(auto& players, const auto& value, auto member) {
  const auto found = std::ranges::find(players, value, member);
  return found != players.end() ? &*found : nullptr;
}

}  // namespace

World::World(Store& store) : m_store(store), m_neighbours(makeNeighbours()) {
  // Each player loaded raises nextId by one: with 1001 and 1002 saved, the read of 1003 finds
  // nothing and ends the loop.
  while (const auto saved = m_store.read(storeKey(nextId()))) {
    const int64_t id = nextId();
    Player& player = m_players.emplace_back();
    // The id check also catches a record that lies under another player's key.
    if (SyncStream::decode(*saved, player) || player.BaseId != id) {
      throw std::runtime_error(fmt::format("the saved \"{}\" is damaged", storeKey(id)));
    }
    // Players saved before portraits were kept have none.
    if (player.BaseHeadShow == 0 && player.Family != 0) wearHousePortrait(player);
  }
}

Player* World::findByAccount(std::string_view account) {
  return find(m_players, account, &Player::AccountName);
}

Player* World::findById(int64_t id) {
  Player* player = find(m_players, id, &Player::BaseId);
  return player ? player : find(m_neighbours, id, &Player::BaseId);
}

Player* World::findByNickname(std::string_view nickname) {
  Player* player = find(m_players, nickname, &Player::BaseNickName);
  return player ? player : find(m_neighbours, nickname, &Player::BaseNickName);
}

Player& World::addPlayer(std::string_view account) {
  // A deque does not move its elements when it grows at the end, so pointers to earlier players
  // stay valid. Nothing is stored until save is called.
  return m_players.emplace_back(makePlayer(account, nextId()));
}

void World::save(const Player& player) {
  std::string stream;
  // Encodes the differences from a default player, which the constructor decodes into a new one.
  for (const auto& item : SyncStream::encodeChanges({}, player)) stream += item.bytes;
  m_store.write(storeKey(player.BaseId), stream);
}

int64_t World::nextId() const { return kFirstPlayerId + std::ssize(m_players); }

}  // namespace sandbox
