/*
 * Sets up small hand-written tables and drives battles on them. SetUp fills the tables; a test may
 * then replace the skills, and start resets the rules with its fighters. From there give, cast and
 * playRound change the battle, and the last two hand back the events logged meanwhile.
 */
#include "tests/cscommon/battle/BattleFixture.h"

#include "cscommon/tables/ServantTables.h"

namespace {

SkillInfo rowsOf(const TestSkill& skill) {
  // Skill and buff share one ID, so the BUFF link needs no number of its own.
  return {.skill = {.ID = skill.id,
                    .GOAL = static_cast<int>(skill.goal),
                    .BUFF = skill.id,
                    .TIME = skill.passive ? 0 : 1,
                    .ODDS = skill.odds,
                    .SON = skill.son,
                    .COST = skill.cost,
                    .ATCTYPE = static_cast<int>(skill.type)},
          .buff = {.ID = skill.id,
                   .EFFECT = static_cast<int>(skill.effect),
                   .MUN = skill.amount,
                   .ROUND = skill.rounds,
                   .X = skill.flat ? 1 : 0}};
}

}  // namespace

void BattleFixture::SetUp() {
  HeroTable::instance()->assign(
      {{.ID = kMan, .MODEL = 1, .ATTACK = kStrike}, {.ID = kWoman, .MODEL = 2, .ATTACK = kStrike}});
  MonsterTable::instance()->assign({{.ID = kOgre,
                                     .MODEL = 1,
                                     .ATTACK = kStrike,
                                     .AUTOSKILL = kStrike,
                                     .HANDSKILL = kStrike,
                                     .HP = 700,
                                     .Elite = 1}});
  ModelTable::instance()->assign({{.ID = 1, .JOB = 1, .HEIGHT = 155, .gender = 1},
                                  {.ID = 2, .JOB = 2, .HEIGHT = 140, .gender = 0}});
  DmgrateTable::instance()->assign({{.dmg_id = 1, .right_r = 100, .right_y = 75, .right_b = 125}});
  defineSkills({});
}

void BattleFixture::defineSkills(std::vector<TestSkill> skills) {
  // The fixture's fighters attack with kStrike, so its row goes in with each new set of skills.
  skills.push_back({.id = kStrike});
  std::vector<SkillElement> skillRows;
  std::vector<BuffElement> buffRows;
  for (const TestSkill& skill : skills) {
    const SkillInfo rows = rowsOf(skill);
    skillRows.push_back(rows.skill);
    buffRows.push_back(rows.buff);
  }
  SkillTable::instance()->assign(skillRows);
  BuffTable::instance()->assign(buffRows);
  reindex();
}

const SkillInfo& BattleFixture::loose(const TestSkill& skill) {
  // A deque keeps references to its elements valid as it grows at the end, so a skill handed out
  // earlier survives later calls.
  return m_looseSkills.emplace_back(rowsOf(skill));
}

BattleFixture::Record BattleFixture::servant(int life) {
  Record record;
  record.IdType = kMan;
  record.Life = life;
  record.AP = record.MP = 1000;
  record.AutoSkillID = record.HandSkillID = kStrike;
  return record;
}

void BattleFixture::start(const std::map<int, Record>& field, const std::map<int, Record>& bench) {
  BattleState state;
  for (const auto& [seat, record] : field) state.field[seat] = record;
  for (const auto& [index, record] : bench) state.bench[index] = record;
  // Emptied before the reset, so that the log afterwards holds the opening events of this battle
  // alone.
  log.take();
  logic.reset(&log, state);
}

void BattleFixture::give(int seat, int state, TestSkill skill) {
  skill.effect = begins(state);
  hero(seat).doStateBegin(hero(seat), state, skill.rounds, loose(skill));
  log.take();
}

std::string BattleFixture::cast(int seat, const TestSkill& skill) {
  const SkillInfo& info = loose(skill);
  logic.ProcessSkill(hero(seat), info, skill.goal, logic.pickTargets(hero(seat), skill.goal));
  return log.take();
}

std::string BattleFixture::playRound() {
  do {
    // Buffs are processed before each attempt to act; the round is closed once nextStep returns
    // false.
    logic.buffProcess();
  } while (logic.nextStep());
  logic.nextRound();
  return log.take();
}
