#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <vector>

#include "Classes/framework/IModule.h"
#include "cscommon/protocol/Replies.h"

/// The summoning requests, the five counters that the server reports for each summon kind, and the
/// summons' results, queued until a screen takes them. The screens make every check.
class EggModule : public Module<EggModule> {
 public:
  /// The summon kinds, which are also the summoning table's keys, and how many servants a summon
  /// draws.
  enum EggPick { kCoins = 1, kDiamonds = 2, kFriendship = 3, kOne = 10, kTen = 11 };
  static constexpr int kCounters = 5;
  using Counters = std::vector<int32_t>;
  /// What the server reports of one kind.
  struct EggGroup {
    Counters counters;
  };
  /// A summon's servants, by their places in the pack.
  using Result = std::vector<unsigned>;

  static bool isKind(int kind) { return kind >= kCoins && kind <= kFriendship; }

  ErrorCode initialize() override;

  uint16_t pickEgg(int kind, int pickNumType);
  /// Asks the server to report the kind's counters, or to stop.
  uint16_t interestInEgg(int kind);
  uint16_t uninterestInEgg(int kind);

  /// Five zeros for a kind that has no counters.
  Counters getLeftEggs(int kind) const;
  /// Takes the oldest result; false, and `out` untouched, when none is queued.
  bool popPickServantResult(Result& out);

 private:
  void msgLeftEgg(const SCEggLeftWraper& reply);
  void msgPickServant(const SCPickServantWraper& reply);

  /// Entry 0 is not a kind.
  std::array<EggGroup, kFriendship + 1> m_groups;
  std::deque<Result> m_results;
};
