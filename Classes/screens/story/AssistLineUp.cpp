/*
 * Keeps two views of one line-up in step: the fighters, which may include a borrowed one, and the
 * pack indexes of the player's own servants. A swap changes both, while placing an assist changes
 * just the fighters.
 */
#include "Classes/screens/story/AssistLineUp.h"

#include <algorithm>

AssistLineUp::AssistLineUp(const LogicPlayer& player)
    : m_team(player.getActiveBattleArray()),
      m_packIndexes(player.getBattleArray(player.BattleArrayActive)) {
  const int captain = player.getCaptainNum(player.BattleArrayActive);
  // The captain is remembered by pack index, not by slot, so swaps cannot lose him.
  m_captainPackIndex = hasIndex(m_packIndexes, captain) ? m_packIndexes[captain] : kNone;
}

void AssistLineUp::swap(int first, int second) {
  std::swap(m_team[first], m_team[second]);
  std::swap(m_packIndexes[first], m_packIndexes[second]);
  // The assist's place moves with him, so the next assist replaces him and not whoever now stands
  // there.
  if (m_assistPlace == first) {
    m_assistPlace = second;
  } else if (m_assistPlace == second) {
    m_assistPlace = first;
  }
}

std::optional<int> AssistLineUp::placeAssist(const PBPlayerServantCoreWraper& servant) {
  if (!m_assistPlace) m_assistPlace = lastEmptyPlace();
  if (m_assistPlace) m_team[*m_assistPlace] = servant;
  return m_assistPlace;
}

std::optional<int> AssistLineUp::lastEmptyPlace() const {
  for (int place = kPlaceCount - 1; place >= 0; --place) {
    if (!isTaken(place)) return place;
  }
  return std::nullopt;
}

bool AssistLineUp::isEmpty() const {
  return std::ranges::count(m_packIndexes, kNone) == std::ssize(m_packIndexes);
}

std::optional<int> AssistLineUp::captainSlot() const {
  if (m_captainPackIndex == kNone) return std::nullopt;
  // A match at index 2 lies 3 steps from rend(), which gives slot 2. Swaps merely reorder the
  // indexes, so the captain's is still among them.
  const auto last = std::find(m_packIndexes.rbegin(), m_packIndexes.rend(), m_captainPackIndex);
  return static_cast<int>(m_packIndexes.rend() - last) - 1;
}
