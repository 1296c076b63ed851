#pragma once

#include <functional>
#include <vector>

#include "Classes/player/LogicPlayer.h"

/// An entry of a servant list.
struct servantInfo {
  LogicServant servant;
  bool inBattle = false;
};

/// The equipment screens' name for the same entry.
using ServantData = servantInfo;

/// The player's servants as the screens list them.
namespace Roster {

inline constexpr int kAllJobs = 0;
/// The pack index of the family's own servant, who leads every line-up.
inline constexpr int kCaptain = 0;
/// In a place of a line-up.
inline constexpr int kNobody = -1;

LogicPlayer::LineUp activeLineUp();
bool isInLineUp(const LogicPlayer::LineUp& lineUp, int packIndex);
/// Whether a pack slot with this type id holds a servant.
bool isServant(int typeId);
/// For each pack entry, whether it holds a servant. Taken before a request, it tells afterwards
/// which entries the request filled, when only the player state can say.
std::vector<bool> entriesHolding();
/// The entries that hold a servant now and did not in `before`, in pack order.
std::vector<int> entriesFilledSince(const std::vector<bool>& before);

/// The captain, then the higher grade, then the higher level.
bool strongestFirst(const LogicServant& a, const LogicServant& b);
/// The captain, then the higher class of grade (by the grade's row), then the higher level.
bool highestClassFirst(const LogicServant& a, const LogicServant& b);
bool inPackOrder(const LogicServant& a, const LogicServant& b);

struct Query {
  int job = kAllJobs;
  /// Its servants are listed first, and marked as in battle.
  LogicPlayer::LineUp lineUp = activeLineUp();
  /// Leaves out the servants of `lineUp` instead.
  bool outsideLineUp = false;
  bool notTraining = false;
  /// Leaves out those in any line-up or training slot.
  bool notLocked = false;
  /// A pack index to leave out.
  int except = kNobody;
  /// A strict order. Servants that it does not tell apart stay in pack order.
  std::function<bool(const LogicServant&, const LogicServant&)> order = strongestFirst;
};

std::vector<servantInfo> list(const Query& query = {});

}  // namespace Roster
