// battle-sim: the instructions that a whole battle of ten against ten runs with no display, counted
// by callgrind over a few battles of different seeds, in thousands. A count reads the same on a
// loaded machine. The limit asks for skills and rows resolved once per battle and a step loop that
// does not allocate: it lies about 1.3 times over the reading, as a list put on the heap for each
// skill applied reads under twice it.

#include <cstdint>
#include <cstdlib>
#include <vector>

#include "bench/Figure.h"
#include "cscommon/base/Host.h"
#include "cscommon/battle/BattleLogic.h"
#include "cscommon/servant/ServantUtil.h"
#include "cscommon/tables/CF_TableData.h"
#include "cscommon/tables/ServantTables.h"

namespace {

constexpr double kLimitThousands = 155;
constexpr int kBattles = 20;
/// Wednesday, 15 May 2024, 12:00 UTC, as in the journeys.
constexpr int64_t kFixedNow = 1'715'774'400;

/// Every other servant type of the sample world, from the given one on.
std::vector<PBPlayerServantCoreWraper> team(size_t firstType) {
  const auto& types = HeroTable::instance()->getAllHeroElement();
  std::vector<PBPlayerServantCoreWraper> records;
  for (size_t place = 0; place < battle_seats::kTeamSize; ++place) {
    const HeroElement& type = types[(firstType + 2 * place) % types.size()];
    records.push_back(ServantUtil::getInitServant(type.ID, 0));
  }
  return records;
}

/// Fights to the end for a player who casts every hand skill as soon as the anger allows.
void fight(BattleLogic& logic, const BattleState& state) {
  logic.reset(nullptr, state);
  do {
    for (int seat = 0; seat < battle_seats::kPerSide; ++seat) {
      if (logic.getIsCanPlayHandSkill(seat)) logic.processGesture(seat);
    }
    logic.buffProcess();
  } while (logic.nextStep() || logic.nextRound());
}

}  // namespace

int main(int, char** argv) {
  bench::runUnderCallgrind(argv);
  if (!CF_TableData::instance()->loadTables("content/table")) return EXIT_FAILURE;
  // A new servant's draws, and then the cast plans', are seeded by the clock: a fixed one makes the
  // same battles, and so the same count, in every run.
  cscommon::host().now = [] { return kFixedNow; };
  // The cast plans of the right side draw from the process-wide generator: a fixed seed makes the
  // same battles, and so the same count, in every run.
  srand48(1);

  BattleState state = BattleState::makeBattleState(team(0), team(1), 0);
  BattleLogic logic;
  // The first battle also warms what is resolved once.
  fight(logic, state);
  const double instructions = bench::instructionsPerCall(
      [&] {
        ++state.seed;
        fight(logic, state);
      },
      kBattles);
  bench::printFigure("battle-sim", instructions / 1e3, kLimitThousands);
}
