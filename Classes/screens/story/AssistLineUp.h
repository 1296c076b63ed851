#pragma once

#include <optional>

#include "Classes/player/LogicPlayer.h"

/// The active line-up as the player rearranges it before a story battle, with room for one assist.
class AssistLineUp {
 public:
  static constexpr int kPlaceCount = LogicPlayer::kFighterCount;

  explicit AssistLineUp(const LogicPlayer& player);

  bool isTaken(int place) const { return m_team[place].IdType != kNone; }
  void swap(int first, int second);
  /// Puts the servant in the place of the assist before it, or else in the last empty one. Returns
  /// the place; nothing when the field is full.
  std::optional<int> placeAssist(const PBPlayerServantCoreWraper& servant);

  /// Who fights: the field with the assist, then the bench.
  const LogicPlayer::Team& team() const { return m_team; }
  /// What is saved: the player's own servants, so the assist's place counts as empty.
  const LogicPlayer::LineUp& packIndexes() const { return m_packIndexes; }
  bool isEmpty() const;
  /// Where the captain stands now; nothing for a line-up without one.
  std::optional<int> captainSlot() const;

 private:
  static constexpr int kNone = -1;

  std::optional<int> lastEmptyPlace() const;

  LogicPlayer::Team m_team;
  LogicPlayer::LineUp m_packIndexes;
  int m_captainPackIndex;
  std::optional<int> m_assistPlace;
};
