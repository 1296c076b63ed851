#pragma once

#include <array>
#include <optional>

#include "cscommon/base/Arithmetic.h"
#include "cscommon/battle/HeroState.h"

struct PBPlayerServantCoreWraper;

enum class BattleStat { Life, AP, MP, PD, MD, Crit, Dodge };
inline constexpr int kBattleStatCount = 7;

/// The stat that one of the states `HS_ADD_LIFE` to `HS_ADD_DODGE` raises: they stand in the
/// order of the stats. Inline, as it is asked whenever a state begins or ends.
constexpr std::optional<BattleStat> statRaisedBy(int state) {
  if (state < HS_ADD_LIFE || state >= HS_ADD_LIFE + kBattleStatCount) return std::nullopt;
  return BattleStat{state - HS_ADD_LIFE};
}

/// A fighter's seven stats: each a base from its record and what its states add.
class BattleStats {
 public:
  struct Value {
    int base = 0;
    int flatAdd = 0;
    int percentAdd = 0;

    int effective() const {
      // Mostly nothing is added by per cent, which needs no product.
      const int flat = wrappingSum(flatAdd, base);
      return percentAdd == 0 ? flat : wrappingSum(flat, wrappingProduct(base, percentAdd) / 100);
    }
  };

  BattleStats() = default;
  explicit BattleStats(const PBPlayerServantCoreWraper& record);
  /// As a new one from the record, in place.
  void takeBases(const PBPlayerServantCoreWraper& record);

  Value& operator[](BattleStat stat) { return m_values[static_cast<int>(stat)]; }
  const Value& operator[](BattleStat stat) const { return m_values[static_cast<int>(stat)]; }

 private:
  std::array<Value, kBattleStatCount> m_values;
};
