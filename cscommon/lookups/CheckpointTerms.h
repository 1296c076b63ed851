#pragma once

#include <array>
#include <optional>

struct CheckpointElement;

/// How hard a checkpoint is fought. The protocol calls it the star grade.
enum class Difficulty { Simple = 1, Normal = 2, Elite = 3 };

inline constexpr std::array kDifficulties{Difficulty::Simple, Difficulty::Normal,
                                          Difficulty::Elite};

/// What a checkpoint costs and pays at one difficulty.
struct CheckpointTerms {
  struct Drop {
    /// An item or a servant type; -1 in an empty place.
    int id = -1;
    int count = 0;
    int perMille = 0;
  };

  /// An unknown difficulty costs and pays nothing.
  static CheckpointTerms of(const CheckpointElement& row, Difficulty difficulty);

  int stamina = 0;
  /// Nothing where there is no limit.
  std::optional<int> fightsPerDay;
  int coins = 0;
  int exp = 0;
  std::array<Drop, 4> drops;
};
