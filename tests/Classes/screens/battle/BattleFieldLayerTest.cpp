/*
 * Plays whole battles on a stage without a screen and checks what is shown, when, and whether it
 * agrees with the battle logic. Each test opens a field from two teams, advances it frame by frame
 * until something becomes visible or moves, and compares the time this took with the expected one.
 * The logic, the player and the tables are shared singletons, so the fixture replaces the old
 * field before it opens another and restores the VIP level at the end. Later tests check that a
 * battle's art is named and loaded beforehand, and released afterwards.
 */
#include "Classes/screens/battle/BattleFieldLayer.h"

#include <array>

#include "Classes/modules/BattleModule.h"
#include "Classes/player/LogicPlayer.h"
#include "Classes/screens/battle/BattleContent.h"
#include "Classes/screens/battle/BulletImage.h"
#include "cscommon/servant/ServantUtil.h"
#include "cscommon/tables/ServantTables.h"
#include "engine/Actions.h"
#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureStore.h"
#include "tests/Classes/screens/battle/BattleStage.h"

using namespace engine;

namespace {

constexpr int kCorin = 900001;
constexpr int kSylva = 900002;
constexpr int kRat = 600101;
constexpr int kSnail = 600201;
constexpr int kEliteOgre = 601015;
/// Two skills that cost no anger: a blow, and one that has no animation at all.
constexpr int kSlash = 1011;
constexpr int kInspire = 2021;
// Both leave a state with an icon on the fighter, and the poison also changes the look of its
// figure.
constexpr int kPoison = 2061;
constexpr int kRally = 2211;

// Ten minutes are 36000 frames, so a frame is 1/60 s and two are 0.033 s. The rest is slack for
// rounding.
constexpr float kTwoFrames = 0.04f;

using Team = std::vector<PBPlayerServantCoreWraper>;

Team team(const std::vector<int>& ids) { return ServantUtil::getMonsterServants(ids); }

const SkillInfo& skill(int id) { return SkillTableUtil::instance()->getSkillInfo(id); }

class BattleField : public BattleStage {
 protected:
  // Skipping a battle needs a VIP level. The player outlives the test, so the destructor must put
  // the level back to 0.
  BattleField() { LogicPlayer::instance()->VipLevel = 1; }
  ~BattleField() override { LogicPlayer::instance()->VipLevel = 0; }

  static BattleLogic& logic() { return *BattleModule::instance()->getBattleLogic(); }

  void open(const Team& left, const Team& right, int seed = 1) {
    // Figures and buttons are looked up by name from the stage, so a field left behind could be
    // found instead of the new one.
    if (m_field) m_field->removeFromParent();
    m_field = add(BattleFieldLayer::create(BattleState::makeBattleState(left, right, seed), true,
                                           "mapbg/meadow.png"));
    step();
  }

  /// Corin, whose hand skill is that one, against an ogre; stopped in the lead-in.
  void openDuel(int handSkill) {
    Team left = team({kCorin});
    left[0].HandSkillID = handSkill;
    open(left, team({kEliteOgre}));
  }

  /// Something on the stage that is in the middle of an action.
  static Node* addBystander() {
    Node* bystander = add(Node::create());
    // It never stops by itself, so if it stands still for a frame, the stage's actions are being
    // held.
    bystander->runAction(act::forever(act::moveBy(1, {60, 0})));
    return bystander;
  }

  static bool moves(const Node& node) {
    const Vec2 before = node.position();
    // Asking costs a frame, which counts towards any time measured around it.
    step();
    return node.position() != before;
  }

  void fightToTheEnd() {
    runUntil([this] { return m_field->isFinished(); });
  }

  BattleFieldLayer* m_field = nullptr;
};

TEST_F(BattleField, AnAttackIsShownInOrderAndItsVictimFallsOnlyAfterTheBlow) {
  Team right = team({kRat});
  // One point of life makes the first blow deadly.
  right[0].Life = 1;
  open(team({kCorin}), right);
  const Vec2 home = figure(0).position();

  EXPECT_NEAR(runUntil([&] { return figure(0).position() != home; }), 3, kTwoFrames);
  // The attacker stops 100 before its victim, on its own side, and is raised from z 10 to 42 until
  // it is home again.
  EXPECT_EQ(figure(0).position(), (figure(6).position() - Vec2{100, 0}));
  EXPECT_EQ(figure(0).z(), 42);

  EXPECT_NEAR(runUntil([] { return shows("damage_number", figure(6)); }), 0.3f, kTwoFrames);
  // At the moment of the number the bar is already empty but the figure still fully opaque: it may
  // fade only after the blow has been seen.
  EXPECT_EQ(figure(6).find("barn_rat")->opacity(), 255);
  EXPECT_EQ(figure(6).find("life_bar")->scale().x, 0);
  run(0.15f);
  EXPECT_TRUE(shows("slash", figure(6)));

  runUntil([&] { return figure(0).position() == home; });
  EXPECT_EQ(figure(0).z(), 10);
  // The pause after the action, and the one that closes the battle.
  EXPECT_NEAR(runUntil([&] { return m_field->isFinished(); }), 1.5f, 2 * kTwoFrames);
  EXPECT_FALSE(figure(6).isVisible());
  EXPECT_EQ(figure(6).find("slash"), nullptr);
  EXPECT_TRUE(logic().getFinishData().win);
}

TEST_F(BattleField, OnlyAnEliteEnemyGlowsAndTheSidesFaceEachOther) {
  // The same monster stands on both sides, so any difference in looks comes from the side alone.
  open(team({kEliteOgre}), team({kEliteOgre}));
  const Node& left = *figure(0).find("cinder_ogre");
  const Node& right = *figure(6).find("cinder_ogre");
  EXPECT_FLOAT_EQ(right.scale().x, 1.1f * left.scale().x);
  EXPECT_EQ(figure(0).find("jygtx"), nullptr);
  EXPECT_NE(figure(6).find("jygtx"), nullptr);
  EXPECT_EQ(left.rotationY(), 0);
  EXPECT_EQ(right.rotationY(), 180);
}

TEST_F(BattleField, TheBattleWaitsForASubstituteAndTheFallenKeepsAnEmptyBar) {
  // A side has six seats, so the seventh entry is the first substitute. The entries of -1 leave
  // their places empty.
  Team right = team({kRat, -1, -1, -1, -1, -1, kSnail});
  right[0].Life = 1;
  open(team({kCorin}), right);
  const Vec2 home = figure(6).position();

  runUntil([] { return shows("damage_number", figure(6)); });
  EXPECT_EQ(figure(6).find("life_bar")->scale().x, 0);
  runUntil([] { return shows("moss_snail"); });
  const Node& snail = *stage().find("moss_snail")->parent();
  // It starts beyond the right edge of the stage and walks in from there.
  EXPECT_GT(snail.position().x, kStageSize.width);

  // Compared again once the snail has arrived: nobody may strike while it is still on its way.
  const int life = logic().getLeftHp();
  EXPECT_NEAR(runUntil([&] { return snail.position() == home; }), 0.5f, kTwoFrames);
  EXPECT_EQ(logic().getLeftHp(), life);
  EXPECT_EQ(stage().find("barn_rat"), nullptr);
  // Leaving its seat again is the sign that the fight has gone on.
  EXPECT_NEAR(runUntil([&] { return snail.position() != home; }), 0.6f, 2 * kTwoFrames);
  EXPECT_EQ(stage().find("img_substitution_BR1"), nullptr);
}

TEST_F(BattleField, ASubstituteTakesOverTheButtonOfTheFallen) {
  Team left = team({kCorin, -1, -1, -1, -1, -1, kSylva});
  left[0].Life = 1;
  open(left, team({kEliteOgre}));
  // The button must be seen to vanish first. Without this wait the next one would end at once, on
  // the button of the fallen.
  runUntil([] { return !shows("dyimg_skill"); });
  runUntil([] { return shows("dyimg_skill"); });
  EXPECT_EQ(stage().find<ImageView>("dyimg_skill")->file(), "headshow/sylva.png");
}

TEST_F(BattleField, EveryCastFreezesPlaysAndThawsEvenRightAfterAnother) {
  // The blow holds the stage for 0.5 s. The skill without an animation must not hold it at all, or
  // nothing would be there to let it go.
  for (const int handSkill : {kSlash, kInspire}) {
    openDuel(handSkill);
    const Node& bystander = *addBystander();
    // Each cast follows in the very frame in which the last one thawed, where a late resume of the
    // earlier cast could let go of the new one's actions.
    for (int cast = 0; cast < 3; ++cast) {
      tap("dyimg_skill");
      const float frozen =
          runUntil([&, at = bystander.position()] { return bystander.position() != at; });
      EXPECT_NEAR(frozen, handSkill == kSlash ? 0.5f : 0, 2 * kTwoFrames);
    }
    // A battle that stayed held would never finish and would run into the limit of runUntil.
    fightToTheEnd();
  }
}

TEST_F(BattleField, ACastInterruptsAnAttackWhichThenGoesOn) {
  openDuel(kSlash);
  const Vec2 home = figure(6).position();
  // Waits until the ogre has left its seat, so that the cast falls into the middle of its attack.
  runUntil([&] { return figure(6).position() != home; });
  const Vec2 attacking = figure(6).position();
  const int life = logic().getRightHp();

  tap("dyimg_skill");
  // The logic takes the life at the tap, before the blow is shown.
  const int lifeAfterOneCast = logic().getRightHp();
  EXPECT_LT(lifeAfterOneCast, life);
  // Still within the 0.5 s for which the cast holds the stage, so the ogre's own blow has not
  // landed yet.
  run(0.45f);
  EXPECT_TRUE(shows("dyimg_back"));
  EXPECT_FALSE(shows("damage_number", figure(0)));
  tap("dyimg_skill");
  // A tap during a running cast does nothing, so the life is unchanged.
  EXPECT_EQ(logic().getRightHp(), lifeAfterOneCast);

  // Now 0.65 s after the cast: the stage moves again, and the ogre goes on from where it was
  // stopped.
  run(0.2f);
  EXPECT_EQ(figure(6).position(), attacking);
  runUntil([] { return shows("damage_number", figure(0)); });
  EXPECT_FALSE(shows("dyimg_back"));
}

TEST_F(BattleField, SkippingOrLeavingDuringACastResumesWhatWasPaused) {
  // It belongs to the stage and not to the field, so it outlives the field and shows whether its
  // actions were given back.
  const Node& bystander = *addBystander();
  openDuel(kSlash);
  tap("dyimg_skill");
  tap("Button_39");
  EXPECT_TRUE(m_field->isSkipBattle());
  // Skipping lets go of what the cast held, and a cast after it holds nothing.
  EXPECT_TRUE(moves(bystander));
  tap("dyimg_skill");
  EXPECT_TRUE(moves(bystander));
  EXPECT_LT(runUntil([&] { return m_field->isFinished(); }), 5);

  openDuel(kSlash);
  tap("dyimg_skill");
  EXPECT_FALSE(moves(bystander));
  // The field goes while it still holds actions, and must resume them on its way out.
  m_field->removeFromParent();
  EXPECT_TRUE(moves(bystander));
}

TEST_F(BattleField, SkippingNeedsTheVipRight) {
  LogicPlayer::instance()->VipLevel = 0;
  openDuel(kSlash);
  tap("Button_39");
  EXPECT_FALSE(m_field->isSkipBattle());
  EXPECT_NEAR(runUntil([] { return !shows("vip_kuang"); }), 2, kTwoFrames);
}

TEST_F(BattleField, AButtonWaitsForItsAngerAndThenForItsCoolDown) {
  Team left = team({kCorin});
  // Enough life to survive until the anger is full.
  left[0].Life = 100000;
  open(left, team({kEliteOgre}));
  const Widget& button = *stage().find<Widget>("dyimg_skill");
  runUntil([&] { return button.isTouchable(); });
  EXPECT_EQ(logic().getAngerNum(), 40u);
  runUntil([] { return shows("guide_finger"); });

  // With full anger at the cast, the price is not what the button waits for next, so the 6 s below
  // measure the cool-down alone.
  runUntil([] { return logic().getAngerNum() == BattleLogic::kMaxAnger; });
  tap(button);
  step();
  EXPECT_FALSE(shows("guide_finger"));
  EXPECT_NEAR(runUntil([&] { return button.isTouchable(); }), 6, kTwoFrames);
}

TEST_F(BattleField, AStateKeepsItsIconAndLookUntilItEnds) {
  openDuel(kSlash);

  for (const int id : {kPoison, kRally, kInspire}) {
    m_field->doStateChange(6, 0, skill(id));
    EXPECT_TRUE(shows("state_icon", figure(0)));
    EXPECT_EQ(figure(0).find("corin")->shader() != nullptr, id == kPoison);
    // The overload without a caster ends the state. Icon and look must both go, or they would pass
    // for the next state's in the following round.
    m_field->doStateChange(0, *stateOf(skill(id)));
    EXPECT_FALSE(shows("state_icon", figure(0)));
    EXPECT_EQ(figure(0).find("corin")->shader(), nullptr);
  }
}

TEST_F(BattleField, ABonusLabelHoldsTheAttackAndADoubleAttackIsPlayedTwice) {
  openDuel(kSlash);
  // The ogre's "hit" movement marks the moment at which a blow reaches it.
  const auto untilTheBlow = [] {
    return runUntil(
        [] { return figure(6).find<Armature>("cinder_ogre")->currentMovement() == "hit"; });
  };
  // The three actions are asked for in the same frame and have to sort themselves out in time: the
  // label delays the attack, and the double attack adds a second blow.
  m_field->doAniAction(0, std::array{6}, skill(kSlash), false);
  m_field->doStateChange(0, 0, skill(kRally));
  m_field->doDoubleDamageAction(0, 6, 10, skill(kSlash));
  EXPECT_NEAR(untilTheBlow(), 1.3f, kTwoFrames);
  // Lets the first "hit" pass, as the next wait would otherwise end at once. The second blow comes
  // 0.5 s after the first.
  run(0.4f);
  EXPECT_NEAR(untilTheBlow(), 0.1f, 2 * kTwoFrames);
}

TEST_F(BattleField, TheNumbersAtTheEndOfARoundComeOneAfterTheOther) {
  openDuel(kSlash);
  // Both are asked for in the same frame, yet the second number comes 0.5 s after the first, 0.7 s
  // from the start.
  m_field->doStateDamageAction(0, 0, 10, skill(kPoison));
  m_field->doStateDamageAction(6, 6, 10, skill(kPoison));
  EXPECT_NEAR(runUntil([] { return shows("damage_number", figure(0)); }), 0.2f, kTwoFrames);
  EXPECT_NEAR(runUntil([] { return shows("damage_number", figure(6)); }), 0.5f, kTwoFrames);
}

TEST_F(BattleField, AProjectileEndsWithItsHeadAtTheTarget) {
  using enum BulletImage::Flight;
  const Vec2 left{200, 150};
  const Vec2 right{800, 400};
  const std::tuple<BulletImage::Flight, Vec2, Vec2> cases[] = {{Straight, left, right},
                                                               {Straight, right, left},
                                                               {Arched, left, right},
                                                               {Arched, right, left}};
  for (const auto& [flight, from, to] : cases) {
    // The reference keeps the arrow alive after it has left the stage, because its transform is
    // read afterwards.
    const Ref<BulletImage> arrow = add(BulletImage::create());
    arrow->load("effect/arrow.png");
    arrow->setPosition(from);
    arrow->setEndPos(to);
    arrow->setHighPos({512, 550});
    arrow->setActionState(flight);
    arrow->doBulletAction();
    EXPECT_NEAR(runUntil([&] { return !arrow->isOnStage(); }), 1, kTwoFrames);
    // The head is one width from the arrow's origin, to the right or to the left depending on the
    // flight, and is carried to the stage by the arrow's last transform.
    const Vec2 head{to == right ? arrow->size().width : -arrow->size().width, 0};
    EXPECT_LT((arrow->transform().apply(head) - to).length(), 12);
  }
}

TEST_F(BattleField, ABattleWithoutAnyoneEndsWithAnEmptyBar) {
  // With no life on either side there is nothing to take a share of, and the bar must still read
  // 0.
  open({}, {});
  fightToTheEnd();
  EXPECT_EQ(stage().find<ProgressBar>("ProgressBar_65")->percent(), 0);
}

TEST_F(BattleField, BattlesOfEveryFighterEndWithJustTheLivingAtTheirSeats) {
  std::vector<int> ids;
  for (const auto& hero : HeroTable::instance()->getAllHeroElement()) ids.push_back(hero.ID);
  // Each kind of monster at its weakest.
  for (const auto& monster : MonsterTable::instance()->getAllMonsterElement()) {
    // Ids that differ in the last two digits alone are one kind: 600101 and 600102 both give 6001.
    // Just the first of a run is taken, so the table must list a kind together, weakest first. The
    // heroes come before, so back() has an element.
    if (monster.ID / 100 != ids.back() / 100) ids.push_back(monster.ID);
  }

  for (int seed = 0; seed < 8; ++seed) {
    Team sides[2];
    for (int place = 0; place < 2 * battle_seats::kTeamSize; ++place) {
      Team& side = sides[place % 2];
      // Seed and place walk through the ids at different paces, so the line-ups change with the
      // seed but can be repeated: seed 1 and place 2 give index 11, wrapped at the end of the
      // list.
      side.push_back(ServantUtil::getInitServant(ids[(5 * seed + 3 * place) % ids.size()], 0));
      side.back().Life = 400;
    }
    open(sides[0], sides[1], seed);
    const std::vector buttons = stage().find("dypan_skill")->children();
    std::vector<Vec2> homes;
    for (int seat = 0; seat < battle_seats::kCount; ++seat)
      homes.push_back(figure(seat).position());
    runUntil([&, frame = 0]() mutable {
      // Every other battle runs on a slow machine.
      if (seed % 2) step(0.06f * static_cast<float>(frame % 5));
      // Every seventh frame taps one of the buttons in turn, whether or not it can be used then.
      if (++frame % 7 == 0) tap(*buttons[frame % buttons.size()]);
      return m_field->isFinished();
    });

    run(2);
    for (int seat = 0; seat < battle_seats::kCount; ++seat) {
      const BattleHero& hero = *logic().getBattleHero(seat);
      if (hero.getState(HS_SOUL)->isSet()) continue;
      EXPECT_EQ(shows(hero.getModuleName(), figure(seat)), !hero.isDead()) << seed << ": " << seat;
      // An attacker is raised above 30, so a higher value means that one never came back down.
      EXPECT_LE(figure(seat).z(), 30) << seed << ": " << seat;
      EXPECT_EQ(figure(seat).position(), homes[seat]) << seed << ": " << seat;
    }
  }
}

TEST_F(BattleField, ABattleNamesTheEffectsStatesAndSubstitutesThatItMayShow) {
  BattleState state;
  state.field[0] = team({kCorin})[0];
  state.field[0].HandSkillID = kPoison;
  state.bench[0] = team({kRat})[0];
  const BattleContent content = battleContent(state);
  EXPECT_THAT(content.effects,
              testing::Contains(BattleContent::Effect{EffectKind::Armature, "slash"}));
  EXPECT_THAT(content.stateIcons, testing::Contains("icon/state/poisoned.png"));
  EXPECT_THAT(content.stateLooks, testing::Contains(MyShaderType::Poison));
  // Corin is on the field, so just the substitute's figure is listed here.
  EXPECT_THAT(content.substituteArmatures, testing::ElementsAre("char/barn_rat.ExportJson"));
}

TEST_F(BattleField, WhatItsFightersMayShowIsLoadedWithItAndStaysAsLongAsTheBattle) {
  open(team({kCorin}), team({kRat}));
  // The purge drops what nobody holds. The effect has not been shown yet, so it is the battle that
  // keeps it.
  Content::purgeCaches();
  EXPECT_TRUE(ArmatureStore::isLoaded("effect/slash.ExportJson"));
  EXPECT_FALSE(shows("slash")) << "the first blow is still to come";

  std::exchange(m_field, nullptr)->removeFromParent();
  step();
  Content::purgeCaches();
  EXPECT_FALSE(ArmatureStore::isLoaded("effect/slash.ExportJson"));
}

TEST_F(BattleField, EveryFighterOfTheSampleWorldHasAllThatItMayShow) {
  std::vector<PBPlayerServantCoreWraper> fighters;
  for (const auto& hero : HeroTable::instance()->getAllHeroElement()) {
    fighters.push_back(ServantUtil::getInitServant(hero.ID, 0));
  }
  for (const auto& monster : MonsterTable::instance()->getAllMonsterElement()) {
    fighters.push_back(team({monster.ID})[0]);
  }
  BattleState state;
  for (size_t first = 0; first < fighters.size(); first += state.bench.size()) {
    for (size_t place = 0; place < state.bench.size(); ++place) {
      // The last batch may be short. Empty fighters then overwrite those of the batch before.
      state.bench[place] =
          first + place < fighters.size() ? fighters[first + place] : PBPlayerServantCoreWraper{};
    }
    for (const auto& held : preloadContent(battleContent(state))) EXPECT_NE(held, nullptr);
  }
}

}  // namespace
