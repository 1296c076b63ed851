/*
 * Checks the egg, rune and spell modules together, as they share one pattern: a request is built
 * from arguments, and a result waits in a queue until it is popped. Fixed arrays use -1 for an
 * unused entry, so much of this is about padding, skipping and cutting lists, and about 0 being a
 * real value.
 */
#include <gmock/gmock.h>

#include "Classes/framework/Signal.h"
#include "Classes/modules/EggModule.h"
#include "Classes/modules/RuneModule.h"
#include "Classes/modules/SpellModule.h"
#include "cscommon/protocol/Requests.h"
#include "tests/Classes/player/PlayerTest.h"

namespace {

using testing::ElementsAre;

/// A repeated field as the wire leaves it: the entries given, then -1.
template <size_t N>
std::array<int32_t, N> entries(std::initializer_list<int32_t> given) {
  std::array<int32_t, N> array;
  assignPadded(array, given, -1);
  return array;
}

class Summoning : public PlayerTest, public SignalFunc {
 protected:
  Summoning() {
    m_eggs.initialize();
    m_runes.initialize();
    m_spells.initialize();
    // Connected for the life of one test and undone in the destructor, since the signal singleton
    // would otherwise keep calling a destroyed fixture.
    Signal::instance()->sigConnect(Signal::kSummonCountsArrived, *this, &Summoning::triggerSignal);
  }
  ~Summoning() override {
    Signal::instance()->sigDisconnect(Signal::kSummonCountsArrived, *this,
                                      &Summoning::triggerSignal);
  }
  int triggerSignal(uint16_t, int value) override { return m_signals.push_back(value), 0; }

  EggModule& m_eggs = *EggModule::instance();
  RuneModule& m_runes = *RuneModule::instance();
  SpellModule& m_spells = *SpellModule::instance();
  std::vector<int> m_signals;
};

TEST_F(Summoning, CountersArePaddedAndOnlyKindsOneToThreeHaveThem) {
  // Three of five values are given, so the last two stay -1 and are handed on as they are, not
  // turned into 0.
  receive(SCEggLeftWraper{.Type = 2, .Left = entries<5>({4, 5, 6})});
  EXPECT_THAT(m_eggs.getLeftEggs(2), ElementsAre(4, 5, 6, -1, -1));
  // These lie just outside the range of 1 to 3, and -1 also shows that a negative kind is not used
  // as an index.
  for (const int kind : {-1, 0, 4}) {
    receive(SCEggLeftWraper{.Type = kind, .Left = entries<5>({9, 9, 9, 9, 9})});
    EXPECT_THAT(m_eggs.getLeftEggs(kind), ElementsAre(0, 0, 0, 0, 0));
  }
  EXPECT_THAT(m_eggs.getLeftEggs(1), ElementsAre(0, 0, 0, 0, 0));
  EXPECT_THAT(m_signals, ElementsAre(0, 0, 0, 0)) << "after every report, even an ignored one";
}

TEST_F(Summoning, ResultsQueueOldestFirstAndEmptyOnesAreDropped) {
  receive(SCPickServantWraper{});
  // The -1 in the middle is skipped and does not end the list, while 0 counts as an entry: 7, -1,
  // 0 becomes 7, 0.
  receive(SCPickServantWraper{.ServantTypeId = entries<10>({7, -1, 0})});
  receive(SCPickServantWraper{.ServantTypeId = entries<10>({12})});
  // The 99 would still be there if a pop added to the vector and did not replace its content.
  EggModule::Result out = {99};
  ASSERT_TRUE(m_eggs.popPickServantResult(out));
  EXPECT_THAT(out, ElementsAre(7u, 0u));
  ASSERT_TRUE(m_eggs.popPickServantResult(out));
  EXPECT_THAT(out, ElementsAre(12u));
  EXPECT_FALSE(m_eggs.popPickServantResult(out));
  EXPECT_THAT(out, ElementsAre(12u)) << "left alone";
}

TEST_F(Summoning, RequestsCarryTheirFields) {
  const auto pick = sent<CSPickEggWraper>(m_eggs.pickEgg(3, EggModule::kTen));
  EXPECT_EQ(pick.PickType, 3);
  // The constant is sent as 11, so its name must not be taken for the number on the wire.
  EXPECT_EQ(pick.PicknumType, 11);
  const auto stop = sent<CSEggWraper>(m_eggs.uninterestInEgg(1));
  EXPECT_EQ(stop.Data, 22);
  EXPECT_EQ(stop.Type, 1);

  // Eight servants are given but the message has room for seven, so the last is cut off.
  const auto spell =
      sent<CSCreateSpellWraper>(m_spells.requestCreateSpell({1, 2, 3, 4, 5, 6, 7, 8}, 1020003));
  EXPECT_THAT(spell.ServantIdxs, ElementsAre(1, 2, 3, 4, 5, 6, 7));
  EXPECT_EQ(spell.SpellId, 1020003);
  // A shorter list is filled up with -1, and the 0 in it is kept.
  EXPECT_THAT(sent<CSCreateSpellWraper>(m_spells.requestCreateSpell({4, 0}, 1)).ServantIdxs,
              ElementsAre(4, 0, -1, -1, -1, -1, -1));

  // The seven values go by position into life, ad, df, ap, pf, crt and dg. The different numbers
  // reveal a swap, except between ap and dg, which are both 4.
  const auto save = sent<CSSaveHeroDataWraper>(
      m_spells.requestSaveHeroData({1, 2, 3, 4, 5, 6, 4}, 9, SpellModule::kNoSpell, 20));
  EXPECT_THAT(std::vector({save.ServantIdx, save.SpellId, save.PotentailPoint, save.life, save.ad,
                           save.df, save.ap, save.pf, save.crt, save.dg}),
              ElementsAre(9, -1, 20, 1, 2, 3, 4, 5, 6, 4));

  EXPECT_THAT(sent<CSRuneUpLevelWraper>(m_runes.requestRuneUplevel(5, 2)).RuneIndex,
              ElementsAre(5, 2));
  EXPECT_EQ(sent<CSRuneCompondWraper>(m_runes.requestRuneCompond(33)).RuneTypeId, 33);
}

TEST_F(Summoning, CompoundResultsPopInOrderAndAMissingSuccessCounts) {
  receive(SCRuneCompondWraper{.Success = 0, .RuneTypeID = 4});
  // Success is left out here and has to be read as true; just an explicit 0 means failure.
  receive(SCRuneCompondWraper{.RuneTypeID = 5});
  // Starts with the opposite of the first result, so a pop that forgets a field is noticed.
  RuneModule::CompondResult out{.success = true, .runeTypeId = 77};
  ASSERT_TRUE(m_runes.popCompondResult(out));
  EXPECT_FALSE(out.success);
  EXPECT_EQ(out.runeTypeId, 4);
  ASSERT_TRUE(m_runes.popCompondResult(out));
  EXPECT_TRUE(out.success);
  EXPECT_EQ(out.runeTypeId, 5);
  EXPECT_FALSE(m_runes.popCompondResult(out));
  EXPECT_EQ(out.runeTypeId, 5);
}

}  // namespace
