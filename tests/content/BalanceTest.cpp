/*
 * Plays whole battles without a player and checks that the first fights are won quickly and the
 * late elite ones lost. newcomersAt fixes the clock, builds a team for each family and runs the
 * battle to its end; the tests judge the outcomes it returns. The fixed clock makes every run
 * repeat the same battles.
 */
#include <vector>

#include "cscommon/base/Host.h"
#include "cscommon/battle/BattleLogic.h"
#include "cscommon/servant/ServantUtil.h"
#include "cscommon/tables/ServantTables.h"
#include "tests/content/SampleWorld.h"

namespace {

constexpr int kPip = 900004;
constexpr int kBastian = 900005;
constexpr int kQuill = 900006;
constexpr int kSimple = 1;
constexpr int kElite = 3;
constexpr int kBattlesPerFamily = 10;

struct Outcome {
  bool win;
  int rounds;
};

/// Battles of each family's first team, at level 1 and without a hand skill cast.
std::vector<Outcome> newcomersAt(int chapter, int section, int difficulty) {
  std::vector<Outcome> outcomes;
  for (const auto& family : familyTable::instance()->getAllfamilyElement()) {
    for (int second = 0; second < kBattlesPerFamily; ++second) {
      // The clock seeds every draw.
      cscommon::host().now = [second] { return second; };
      const auto team =
          ServantUtil::getMonsterServants({family.hero_id, kBastian, -1, kQuill, kPip});
      BattleLogic logic;
      logic.reset(nullptr, BattleState::makePVEState(team, chapter, section, difficulty));
      // nextRound is asked only when nextStep has no step left, and buffProcess runs again after
      // either one succeeds. The battle is over when both refuse.
      do logic.buffProcess();
      while (logic.nextStep() || logic.nextRound());
      // The round index starts at 0, so a battle that ends at index 3 took 4 rounds.
      outcomes.push_back({logic.getFinishData().win, logic.getCurRound() + 1});
    }
  }
  return outcomes;
}

using Balance = SampleWorld;

TEST_F(Balance, ANewcomerWinsTheFirstFightsInAFewRounds) {
  for (int section = 1; section <= 3; ++section) {
    for (const auto& [win, rounds] : newcomersAt(1, section, kSimple)) {
      EXPECT_TRUE(win) << "section " << section;
      EXPECT_LE(rounds, 4) << "section " << section;
    }
  }
}

TEST_F(Balance, ANewcomerLosesTheLastChaptersEliteFights) {
  for (int section = 1; section <= 6; ++section) {
    for (const auto& outcome : newcomersAt(3, section, kElite)) {
      EXPECT_FALSE(outcome.win) << "section " << section;
    }
  }
}

}  // namespace
