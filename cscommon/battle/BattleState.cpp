/*
 * Builds the set-up of a battle from two line-ups, seating both sides by the same rule. The story
 * variant first looks up the checkpoint's monsters for the right side, and goes through the same
 * seating.
 */
#include "cscommon/battle/BattleState.h"

#include "cscommon/base/SysRandom.h"
#include "cscommon/lookups/CheckpointTableUtil.h"
#include "cscommon/servant/ServantUtil.h"

using namespace battle_seats;

namespace {

// A span does not check its index, so a place past the end of a short list gets a blank record
// here.
PBPlayerServantCoreWraper recordAt(BattleState::Team team, int place) {
  return place < std::ssize(team) ? team[place] : PBPlayerServantCoreWraper{};
}

}  // namespace

BattleState BattleState::makeBattleState(Team left, Team right, int seed) {
  BattleState state;
  for (int seat = 0; seat < kPerSide; ++seat) {
    state.field[seat] = recordAt(left, seat);
    state.field[kPerSide + seat] = recordAt(right, seat);
  }
  for (int place = 0; place < kBenchPerSide; ++place) {
    // Entry 6 of a team's list is its first bench place: bench 0 for the left side, bench 4 for
    // the right.
    state.bench[place] = recordAt(left, kPerSide + place);
    state.bench[kBenchPerSide + place] = recordAt(right, kPerSide + place);
  }
  state.seed = static_cast<uint32_t>(seed);
  return state;
}

BattleState BattleState::makePVEState(Team left, int chapter, int checkpoint, int monsterGroup) {
  const CheckpointElement& row = CheckpointTableUtil::instance()->getChapter(chapter, checkpoint);
  const auto monsters =
      ServantUtil::getMonsterServants(CheckpointTableUtil::getMonsterGroup(row, monsterGroup));

  // Making a monster reseeds the process-wide generator, so the seed is drawn after them.
  BattleState state = makeBattleState(left, monsters, SysRandom::randValue());
  state.chapter = chapter;
  state.checkpoint = checkpoint;
  state.monsterGroup = monsterGroup;
  return state;
}
