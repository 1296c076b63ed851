/*
 * Fights thousands of seeded random battles and demands that they end, repeat exactly and keep
 * their cached flags true. A seed restarts both the test's own dice and the process generator
 * before the teams are drawn. The fight then mixes random hand skills with normal steps and
 * returns the event text with the result, which must be the same on reused and on new rules. The
 * second test does this after filling the skill tables with extreme values.
 */
#include <climits>
#include <cstdlib>
#include <random>

#include "cscommon/battle/BattleLogic.h"
#include "cscommon/servant/ServantUtil.h"
#include "cscommon/tables/CF_TableData.h"
#include "cscommon/tables/ServantTables.h"
#include "tests/cscommon/battle/EventLog.h"
#include "tests/cscommon/tables/TablesTest.h"

namespace {

using Record = PBPlayerServantCoreWraper;

/// Random teams of the sample world, with random skills, and a player who casts at random.
class RandomBattles : public TablesTest {
 protected:
  void SetUp() override {
    cscommon::host().readFile = m_realHost.readFile;
    ASSERT_TRUE(CF_TableData::instance()->loadTables("content/table"));
    reindex();
    for (const auto& row : HeroTable::instance()->getAllHeroElement()) {
      m_servants.push_back(ServantUtil::getInitServant(row.ID, 0));
    }
    // Starts with an empty record, so random teams also get gaps.
    m_monsters = {Record{}};
    for (const auto& row : MonsterTable::instance()->getAllMonsterElement()) {
      m_monsters.push_back(ServantUtil::getInitServant(row.ID, 0));
    }
  }

  /// Fights the seed's battle on the given rules, and gives all that happened.
  std::string fight(BattleLogic& logic, unsigned seed) {
    m_dice.seed(seed);
    // The rules draw attack plans from the process generator, which the battle's own seed doesn't
    // reach.
    srand48(seed);
    const std::vector left = team();
    const std::vector right = team();
    logic.reset(&m_log, BattleState::makeBattleState(left, right, static_cast<int>(seed)));

    // Allows each round one step per seat and one call that finds nobody left to act; a battle
    // that needs more shows up as unfinished.
    constexpr int kMostSteps = (BattleLogic::kLastRound + 1) * (battle_seats::kCount + 1);
    for (int step = 0; step < kMostSteps && !logic.isFinish(); ++step) {
      const int seat = below(battle_seats::kPerSide);
      if (below(3) == 0 && logic.getIsCanPlayHandSkill(seat)) logic.processGesture(seat);
      logic.buffProcess();
      if (!logic.nextStep()) logic.nextRound();
      countStaleSeats(logic);
    }
    return m_log.take() + (logic.getFinishData().win ? ", won" : ", lost");
  }

  /// A fighter keeps whether it is dead, whether it has a soul and whether its seat is free as its
  /// life and states change; counts the seats where any of them has gone stale.
  void countStaleSeats(BattleLogic& logic) {
    for (int seat = 0; seat < battle_seats::kCount; ++seat) {
      const BattleHero& hero = *logic.getBattleHero(seat);
      const bool dead = hero.getIdType() <= 0 || hero.getCurHp() <= 0;
      const bool soul = hero.getStateLastRound(HS_SOUL) >= 1;
      // A soul holds the seat of its dead fighter, so the seat isn't free for a substitute.
      const bool vacant = !hero.isEmptySeat() && dead && !soul;
      m_staleSeats += hero.isDead() != dead || hero.hasSoul() != soul || hero.isVacant() != vacant;
    }
  }

  /// Each battle is fought twice: on rules that have seen all the earlier ones, and on new rules.
  void expectEndAndRepeat(unsigned battles) {
    // State that a reset leaves behind would make the reused rules tell another story than the new
    // ones.
    BattleLogic used;
    unsigned wins = 0;
    for (unsigned seed = 1; seed <= battles; ++seed) {
      const std::string story = fight(used, seed);
      ASSERT_TRUE(used.isFinish()) << "seed " << seed;
      BattleLogic fresh;
      ASSERT_EQ(fight(fresh, seed), story) << "seed " << seed;
      wins += used.getFinishData().win;
    }
    EXPECT_EQ(m_staleSeats, 0);
    // With 2000 battles the left must win between 501 and 1499, which would catch a rule that
    // strongly favours one side.
    EXPECT_GT(wins, battles / 4);
    EXPECT_LT(wins, battles * 3 / 4);
  }

  int below(size_t limit) { return static_cast<int>(m_dice() % limit); }

  template <class T>
  T anyOf(const std::vector<T>& values) {
    // The list mustn't be empty: below would divide by zero.
    return values[below(values.size())];
  }

 private:
  int anySkill() {
    const auto& skills = SkillTable::instance()->getAllSkillElement();
    return below(10) == 0 ? -1 : skills[below(skills.size())].ID;
  }

  std::vector<Record> team() {
    std::vector<Record> records(1 + below(battle_seats::kTeamSize));
    for (Record& record : records) {
      // The pool's record is copied, so the changes below stay in this team.
      record = anyOf(below(3) == 0 ? m_monsters : m_servants);
      record.HandSkillID = anySkill();
      record.PassiveSkillID = anySkill();
      record.attributeSkill[0] = anySkill();
      record.IsCaptain = below(2);
    }
    return records;
  }

  std::minstd_rand m_dice;
  int m_staleSeats = 0;
  std::vector<Record> m_servants;
  std::vector<Record> m_monsters;
  EventLog m_log;
};

TEST_F(RandomBattles, EndAndRepeatFromTheirSeeds) { expectEndAndRepeat(2000); }

TEST_F(RandomBattles, SurviveSenselessTables) {
  const std::vector numbers = {INT_MIN, -1500, -2, -1, 0, 1, 2, 3, 30, 50, 1000, 70000, INT_MAX};
  std::vector skills = SkillTable::instance()->getAllSkillElement();
  std::vector<BuffElement> buffs;
  for (SkillElement& skill : skills) {
    skill.GOAL = below(36);
    // A skill may follow itself or close a loop with others, so the battle has to end in spite of
    // circular chains.
    skill.SON = below(2) == 0 ? anyOf(skills).ID : -1;
    skill.ATCTYPE = below(4);
    skill.BUFF = skill.ID;
    // Effects reach 130, which means state 30, one past the last of the 30 states.
    buffs.push_back({.ID = skill.ID,
                     .EFFECT = below(2) == 0 ? below(17) : 100 + below(31),
                     .MUN = anyOf(numbers),
                     .ROUND = anyOf(numbers),
                     .X = below(2)});
  }
  SkillTable::instance()->assign(skills);
  BuffTable::instance()->assign(buffs);
  reindex();
  expectEndAndRepeat(500);
}

}  // namespace
