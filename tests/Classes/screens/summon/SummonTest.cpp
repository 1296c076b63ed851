/*
 * Checks summoning: how the hall treats a result that is already waiting, the path the cards fly,
 * the room needed in the pack and what pays for a draw. The hall's test steps through time, since
 * the request goes out after an animation. The flight and room tests need no player.
 */
#include <gmock/gmock.h>

#include "Classes/modules/EggModule.h"
#include "Classes/screens/summon/PqTuoyuanBy.h"
#include "Classes/screens/summon/SummonKinds.h"
#include "Classes/screens/summon/YingLingDianTypeLayerNew.h"
#include "cscommon/protocol/FixedArray.h"
#include "cscommon/protocol/Requests.h"
#include "tests/Classes/ui/servant/ServantTest.h"

namespace {

class Summon : public ServantTest {
 protected:
  Summon() {
    EXPECT_TRUE(CF_TableData::instance()->loadTable("content/table/", "egg"));
    EggModule::instance()->initialize();
  }
};

TEST_F(Summon, TheHallDropsAResultThatAnEarlierHallLeftBehind) {
  player().ItemPack[0] = {.Id = 1008003, .Count = 1};
  SCPickServantWraper leftBehind;
  // Fills the places after 60 and 61 with -1, the mark for no servant.
  assignPadded(leftBehind.ServantTypeId, std::vector{60, 61}, -1);
  receive(leftBehind);

  add(YingLingDianTypeLayerNew::create(EggModule::kDiamonds));
  tap("dyimg_one");
  step(0.5f);
  EggModule::Result result;
  // Half a second in, the old result is still waiting. Popping it takes it out, so it is received
  // again for the hall to drop.
  EXPECT_TRUE(EggModule::instance()->popPickServantResult(result)) << "not before the animation";
  receive(leftBehind);
  // Four seconds carry the hall past the animation, to the request.
  for (int tick = 0; tick < 20; ++tick) step(0.2f);
  EXPECT_EQ(sent<CSPickEggWraper>(1).PicknumType, EggModule::kOne);
  EXPECT_FALSE(EggModule::instance()->popPickServantResult(result));
}

TEST(SummonFlight, CardsTravelTheEllipseFromItsRightEnd) {
  // A sweep of 1 is half a turn, and progress scales it: a sweep of 1 at progress 0.5 reaches the
  // same top point as 0.5 at 1.
  const struct {
    float sweep, progress;
    engine::Vec2 at;
  } kCases[] = {
      {2.0f, 1, {300, 0}},      // card 10: a full turn
      {1.0f, 1, {-300, 0}},     // card 5: the left end
      {0.5f, 1, {0, 130.77f}},  // the top, b = sqrt(300² - 270²)
      {0.27f, 0, {300, 0}},     // every card starts at the right end
      {1.0f, 0.5f, {0, 130.77f}},
  };
  for (const auto& [sweep, progress, at] : kCases) {
    const auto offset = PqTuoyuanBy::offsetAt(
        {.semiMajorAxis = 300, .focalDistance = 270, .sweep = sweep}, progress);
    EXPECT_NEAR(offset.x, at.x, 0.01) << sweep << ' ' << progress;
    EXPECT_NEAR(offset.y, at.y, 0.01) << sweep << ' ' << progress;
  }
}

TEST(SummonFlight, TheActionEndsOnItsLastPoint) {
  engine::Node node;
  const auto flight = PqTuoyuanBy::actionWithDuration(
      0.4f, {.center = {10, 20}, .semiMajorAxis = 300, .focalDistance = 270, .sweep = 1});
  flight->start(node);
  EXPECT_EQ(flight->advance(node, 0.2f), engine::Action::kRunning);
  // 0.2 + 0.3 overshoots the 0.4 seconds by 0.1, which is returned as unused time.
  EXPECT_NEAR(flight->advance(node, 0.3f), 0.1f, 1e-5);
  // The left end, 10 - 300, not a point beyond it.
  EXPECT_NEAR(node.position().x, -290, 0.01);
}

TEST(SummonRoom, TenNeedRoomForAllAgainstTheWholePack) {
  // The pack holds 400: 390 + 10 just fits, 391 + 10 does not.
  EXPECT_TRUE(SummonKinds::hasRoomForTen(390));
  EXPECT_FALSE(SummonKinds::hasRoomForTen(391));
  EXPECT_TRUE(SummonKinds::hasRoomForOne(399));
  EXPECT_FALSE(SummonKinds::hasRoomForOne(400));
}

TEST_F(Summon, ScrollsPayFirstThenTheCurrency) {
  player().ItemPack[0] = {.Id = 1008003, .Count = 1};
  // One diamond short of ten draws. Type 0 pays with scrolls and 1 with the currency; a single
  // scroll covers one draw but not ten.
  player().MoneyDiamond = 899;
  EXPECT_EQ(SummonKinds::costType(EggModule::kOne, EggModule::kDiamonds), 0);
  EXPECT_EQ(SummonKinds::costType(EggModule::kTen, EggModule::kDiamonds), 1);
  EXPECT_TRUE(SummonKinds::canPay(EggModule::kDiamonds, EggModule::kOne));
  EXPECT_FALSE(SummonKinds::canPay(EggModule::kDiamonds, EggModule::kTen)) << "900 for ten";
  player().MoneyDiamond = 900;
  EXPECT_TRUE(SummonKinds::canPay(EggModule::kDiamonds, EggModule::kTen));

  // The scroll in the pack belongs to the diamond draw and does not help here.
  player().MoneyCoin = 1999;
  EXPECT_FALSE(SummonKinds::canPay(EggModule::kCoins, EggModule::kOne));
  for (const int kind : {0, 4}) {
    EXPECT_FALSE(SummonKinds::canPay(kind, EggModule::kOne)) << kind;
    EXPECT_EQ(SummonKinds::costType(EggModule::kOne, kind), 1) << "no scrolls of kind " << kind;
  }
}

}  // namespace
