#pragma once

#include <string>

/// The ids in the name table that hold one part of a nickname.
struct NameRange {
  int first;
  int count;

  /// The id for a value of the process-wide generator (0 to 2^31 - 1).
  int pick(int draw) const;
};

constexpr NameRange kFamilyNames{274, 97};
constexpr NameRange kGenderOneNames{149, 123};
constexpr NameRange kOtherGivenNames{1, 148};

/// A family name followed by a given name that suits the family's own servant.
std::string randomNickname(int familyId);
