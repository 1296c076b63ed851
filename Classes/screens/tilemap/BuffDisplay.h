#pragma once

#include <vector>

/// One buff that a random tower's map shows: the buff, and the servant who carries it (0 when the
/// whole line-up does).
struct BuffDisplay {
  int buffId = 0;
  int heroId = 0;
  bool entire = false;

  bool operator==(const BuffDisplay&) const = default;
};

/// The buffs of a random tower's buff panel, handed on unchanged from level to level. `entire`
/// tells that the first entry is the whole line-up's.
struct AllBuffDisplay {
  std::vector<BuffDisplay> buffs;
  bool entire = false;

  bool operator==(const AllBuffDisplay&) const = default;
};
