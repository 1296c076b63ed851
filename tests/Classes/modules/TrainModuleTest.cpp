/*
 * Checks the limits of the training module: servant lists of a fixed size, slot numbers that are
 * refused, and the values kept between calls. Requests are read back through sent, and the called
 * servant arrives through receive.
 */
#include "Classes/modules/TrainModule.h"

#include <algorithm>

#include "cscommon/protocol/Requests.h"
#include "tests/Classes/player/PlayerTest.h"

namespace {

class Training : public PlayerTest {
 protected:
  Training() { m_module.initialize(); }

  TrainModule& m_module = *TrainModule::instance();
};

TEST_F(Training, AListOfServantsIsPaddedOrCutToThePacksSize) {
  // The pack holds 400 entries, so three servants leave 397 filled with -1, and the last of 401 is
  // cut off below.
  const auto sale =
      sent<CSSwallowServantsWraper>(m_module.swallowHeroServent(std::vector{9, 0, 4}));
  EXPECT_EQ(sale.SwallowServants[2], 4);
  EXPECT_EQ(std::ranges::count(sale.SwallowServants, -1), 397);

  const auto meal = sent<CSUpgradeServantWraper>(m_module.upServant(3, std::vector(401, 7)));
  EXPECT_EQ(meal.UpServant, 3);
  EXPECT_EQ(std::ranges::count(meal.ExpServants, 7), 400);
}

TEST_F(Training, OnlyTheLastThreeSlotsCanBeOpened) {
  // 65535 is what a refused slot returns in place of a request number.
  for (const int slot : {1, 5}) EXPECT_EQ(m_module.openTrainSlot(slot), 65535);
  EXPECT_EQ(m_module.openTrainSlot(2), 1) << "the first request to be numbered";
  EXPECT_EQ(sent<CSTrainOpenSlotWraper>(m_module.openTrainSlot(4)).TrainSlot, 4);
}

TEST_F(Training, KeepsTheCalledServantAndEachSlotsOldSkills) {
  EXPECT_EQ(m_module.getHeroIndex(), -1);
  receive(SCHeroCallBackReplyWraper{.HeroIndex = 12});
  EXPECT_EQ(m_module.getHeroIndex(), 12);

  const std::vector<int> skills = {1, 2, 3, 4, 5, 6};
  // Slots -1 and 5 must be ignored. Reading them, or slot 0 that was not set, gives six zeros.
  for (const int slot : {-1, 4, 5}) m_module.setOldSkills(skills, slot);
  EXPECT_EQ(m_module.getOldSkills(4), skills);
  for (const int slot : {-1, 0, 5}) EXPECT_EQ(m_module.getOldSkills(slot), std::vector<int>(6));
}

}  // namespace
