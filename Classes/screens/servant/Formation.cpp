/*
 * Decides where a servant may stand in a line-up, without changing the line-up. Occupied slots are
 * counted apart for field and bench and held against the player's limits; taps and moves apply
 * these counts by different rules. A refusal is then turned into a text key that depends on the
 * limit.
 */
#include "Classes/screens/servant/Formation.h"

#include <algorithm>
#include <span>

#include "Classes/ui/servant/Roster.h"

namespace {

using Refusal = Formation::Refusal;

constexpr int kFirstBenchSlot = LogicPlayer::kFighterCount;
/// Taps leave the sixth field slot free, which is where a helper stands.
constexpr int kFieldFilledByTaps = 5;
constexpr int kTeamFilledByTaps = 9;

struct LimitTip {
  Refusal refusal;
  int limit;
  std::string_view key;
};

// The limit picks the text for the next place: a field limit of 2 names the third place, a bench
// limit of 0 the first.
constexpr LimitTip kLimitTips[] = {
    {Refusal::FieldFull, 2, "wu_fa_shang_zhen_di_san_shou_fa"},
    {Refusal::FieldFull, 3, "wu_fa_shang_zhen_di_si_shou_fa"},
    {Refusal::FieldFull, 4, "wu_fa_shang_zhen_di_wu_shou_fa"},
    {Refusal::FieldFull, 5, "wu_fa_shang_zhen_di_liu_shou_fa"},
    {Refusal::BenchFull, 0, "wu_fa_shang_zhen_di_yi_ti_bu"},
    {Refusal::BenchFull, 2, "wu_fa_shang_zhen_di_san_ti_bu"},
};

bool isBench(int slot) { return slot >= kFirstBenchSlot; }

int occupied(std::span<const int> slots) {
  return static_cast<int>(std::ssize(slots) - std::ranges::count(slots, Roster::kNobody));
}

// The result counts from the start of the span, not from `from`: a search from 6 that hits slot 7
// returns 7.
std::optional<int> find(std::span<const int> slots, int packIndex, int from = 0) {
  const auto found = std::find(slots.begin() + from, slots.end(), packIndex);
  if (found == slots.end()) return std::nullopt;
  return static_cast<int>(found - slots.begin());
}

}  // namespace

int Formation::fieldCount() const { return occupied(std::span(slots).first(kFirstBenchSlot)); }

int Formation::benchCount() const { return occupied(std::span(slots).subspan(kFirstBenchSlot)); }

std::optional<int> Formation::slotOf(int packIndex) const { return find(slots, packIndex); }

// Fills the field to five before the bench. With three on the field and a limit of 3 the answer is
// FieldFull, even if the bench has room. With all ten slots taken, no seat is found and neither
// value is set.
Formation::Placement Formation::placeNewcomer() const {
  if (fieldCount() + benchCount() == kTeamFilledByTaps) return {.refusal = Refusal::FieldFull};
  if (fieldCount() < kFieldFilledByTaps) {
    if (!isBattleStarCanEnter()) return {.refusal = Refusal::FieldFull};
    return {.slot = find(slots, Roster::kNobody)};
  }
  const std::optional<int> seat = find(slots, Roster::kNobody, kFirstBenchSlot);
  if (seat && !isBenchStarCanEnter()) return {.refusal = Refusal::BenchFull};
  return {.slot = seat};
}

// A swap moves both servants, so the captain is looked for at either end.
std::optional<Refusal> Formation::refusalToMove(int from, int to) const {
  const auto benchesCaptain = [this](int leaves, int reaches) {
    return slots[leaves] == Roster::kCaptain && isBench(reaches);
  };
  if (benchesCaptain(from, to) || benchesCaptain(to, from)) return Refusal::FixedServant;

  // Only a move into an empty slot across the border changes the counts; swaps and moves within
  // one area pass whatever the limits are.
  const bool changesCounts = slots[to] == Roster::kNobody && isBench(from) != isBench(to);
  if (changesCounts && isBench(to) && !isBenchStarCanEnter()) return Refusal::BenchFull;
  if (changesCounts && !isBench(to) && !isBattleStarCanEnter()) return Refusal::FieldFull;
  return std::nullopt;
}

std::string_view Formation::tipKey(Refusal refusal) const {
  if (refusal == Refusal::FixedServant) return "gai_jue_se_wu_fa_che_xia_bian_dui";
  const int limit = refusal == Refusal::FieldFull ? fieldLimit : benchLimit;
  for (const LimitTip& tip : kLimitTips) {
    if (tip.refusal == refusal && tip.limit == limit) return tip.key;
  }
  return {};
}
