/*
 * Checks the day a novice pack belongs to, the bit that records a claim, and the length of a
 * calendar month. The fixture moves the process eight hours east of UTC, so mixing up local and
 * UTC days fails a case. The zone is process-wide, so the destructor sets UTC for whatever runs
 * next.
 */
#include "cscommon/lookups/Packs.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "cscommon/base/Calendar.h"

namespace {

using enum Packs::NoviceStatus;

/// Eight hours east of Greenwich, so that a local day is not a UTC day.
class EasternClock : public testing::Test {
 protected:
  EasternClock() { setZone("EAST-8"); }
  ~EasternClock() override { setZone("UTC"); }

  // POSIX counts a zone's offset westwards, so the -8 means east; tzset makes the C library read
  // the changed variable.
  static void setZone(const char* zone) {
    setenv("TZ", zone, 1);
    tzset();
  }
};

TEST_F(EasternClock, ANovicePackBelongsToItsLocalDay) {
  constexpr int64_t kMidnight = 19'000LL * kSecondsPerDay - 8 * kSecondsPerHour;
  // Midnight still belongs to the day it ends: day 1 is over at kMidnight + 1, and day 7 at six
  // days after that.
  constexpr int64_t kBirthday = kMidnight - 1;
  const struct {
    int packId;
    int day;
    int64_t now;
    Packs::NoviceStatus status;
  } cases[] = {
      {12, 1, kBirthday, Today},
      {13, 2, kBirthday, ToCome},
      {12, 1, kMidnight, Today},
      {12, 1, kMidnight + 1, Passed},
      {13, 2, kMidnight + 1, Today},
      {18, 7, kMidnight + 6 * kSecondsPerDay, Today},
      {18, 7, kMidnight + 6 * kSecondsPerDay + 1, Passed},
      {18, 8, kMidnight + 6 * kSecondsPerDay + 1, Passed},
      {11, 1, kBirthday, NoNovicePack},
      {19, 1, kBirthday, NoNovicePack},
  };
  for (const auto& test : cases) {
    PackElement pack{.pack_id = test.packId, .var = test.day};
    pack.valid = true;
    EXPECT_EQ(Packs::noviceStatus(pack, kBirthday, test.now), test.status)
        << test.packId << " at " << test.now - kMidnight;
  }
  // The same id and day give Today above; only the unset valid flag differs.
  EXPECT_EQ(Packs::noviceStatus({.pack_id = 12, .var = 1}, kBirthday, kBirthday), NoNovicePack);
}

TEST(Packs, OnlyTwoRangesHaveAClaimedBit) {
  const std::pair<int, int32_t> cases[] = {{4, 0},   {5, 1},         {18, 1 << 13},  {19, 0},
                                           {105, 0}, {106, 1 << 14}, {115, 1 << 23}, {116, 0}};
  for (const auto& [packId, bit] : cases) EXPECT_EQ(Packs::claimedBit(packId), bit) << packId;
}

// At 1'709'251'199 it is already 1 March on the fixture's clock, so a local month would give 31.
TEST_F(EasternClock, TheCalendarsMonthIsUtcs) {
  const std::pair<int64_t, int> cases[] = {
      {1'360'000'000, 28},  // February 2013
      {1'709'251'199, 29},  // the last second of February 2024
      {1'709'251'200, 31},
      {1'713'000'000, 30},
  };
  for (const auto& [time, days] : cases) EXPECT_EQ(daysInMonth(utcTimeOf(time)), days) << time;
}

}  // namespace
