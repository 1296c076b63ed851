// battle-sim: the microseconds that a whole battle of ten against ten takes with no display, as the
// median of several timed runs of this thread's processor time, which other programs on a loaded
// machine do not lengthen. The limit asks for skills and rows resolved once per battle and a step
// loop that does not allocate. Holding a pick's targets in a std::vector again (`BattleTargets` in
// BattleHero.h), so that every pick allocates, reads about 29, over.
//
// Processor time still depends on the core: on a machine whose cores are shared with others, one
// can be much slower than the rest for minutes (here one of fifteen read 29 where the others read
// 19). So the battles are timed on each core in turn, up to nine spread over those allowed, and
// the median counts: the figure is that of the machine's usual core, not of the one it landed on.

#include <sched.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "bench/Figure.h"
#include "cscommon/battle/BattleLogic.h"
#include "cscommon/servant/ServantUtil.h"
#include "cscommon/tables/CF_TableData.h"
#include "cscommon/tables/ServantTables.h"

namespace {

constexpr double kLimitMicroseconds = 25;
constexpr int kMostCores = 9;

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

/// Up to `kMostCores` of the cores that this thread may run on, spread evenly over them.
std::vector<int> coresToTime() {
  cpu_set_t allowed;
  CPU_ZERO(&allowed);
  std::vector<int> cores;
  if (sched_getaffinity(0, sizeof(allowed), &allowed) == 0) {
    for (int core = 0; core < CPU_SETSIZE; ++core) {
      if (CPU_ISSET(core, &allowed)) cores.push_back(core);
    }
  }
  if (cores.size() <= kMostCores) return cores;
  std::vector<int> spread;
  for (int i = 0; i < kMostCores; ++i) spread.push_back(cores[i * cores.size() / kMostCores]);
  return spread;
}

void runOn(int core) {
  cpu_set_t only;
  CPU_ZERO(&only);
  CPU_SET(core, &only);
  sched_setaffinity(0, sizeof(only), &only);
}

}  // namespace

int main() {
  if (!CF_TableData::instance()->loadTables("content/table")) return EXIT_FAILURE;

  BattleState state = BattleState::makeBattleState(team(0), team(1), 0);
  BattleLogic logic;
  std::vector<double> seconds;
  for (const int core : coresToTime()) {
    runOn(core);
    seconds.push_back(bench::threadSecondsPerCall([&] {
      ++state.seed;
      fight(logic, state);
    }));
  }
  if (seconds.empty()) return EXIT_FAILURE;
  std::ranges::sort(seconds);
  bench::printFigure("battle-sim", seconds[seconds.size() / 2] * 1e6, kLimitMicroseconds);
}
