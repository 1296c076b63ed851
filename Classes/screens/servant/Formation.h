#pragma once

#include <optional>
#include <string_view>

#include "Classes/player/LogicPlayer.h"

/// A line-up under edit, and the rules of where a servant may go. Slots 0-5 are the field and 6-9
/// the bench.
struct Formation {
  enum class Refusal { FieldFull, BenchFull, FixedServant };

  /// What a tap on a servant outside the line-up comes to. With neither, it does nothing.
  struct Placement {
    std::optional<int> slot = {};
    std::optional<Refusal> refusal = {};

    bool operator==(const Placement&) const = default;
  };

  LogicPlayer::LineUp slots;
  /// How many servants the player's level lets stand on the field and sit on the bench.
  int fieldLimit = 0;
  int benchLimit = 0;

  bool isEmpty() const { return fieldCount() + benchCount() == 0; }
  std::optional<int> slotOf(int packIndex) const;

  Placement placeNewcomer() const;
  /// Why the servant in `from` cannot move to `to`, or swap with the one there.
  std::optional<Refusal> refusalToMove(int from, int to) const;
  /// The text that tells of the refusal; empty under limits that have none.
  std::string_view tipKey(Refusal refusal) const;

 private:
  int fieldCount() const;
  int benchCount() const;
  bool isBattleStarCanEnter() const { return fieldCount() < fieldLimit; }
  bool isBenchStarCanEnter() const { return benchCount() < benchLimit; }
};
