/*
 * Turns the numbered columns of a pack's row into lists, maps pack ids to bits of the claimed
 * mask, and places a novice pack's day relative to now. The results depend only on the arguments
 * and the local time zone.
 */
#include "cscommon/lookups/Packs.h"

#include "cscommon/base/Calendar.h"

namespace Packs {
namespace {

struct BitRange {
  int firstPack;
  int lastPack;
  int firstBit;
};

// Packs 5 to 18 take bits 0 to 13 and packs 106 to 115 take bits 14 to 23. The ranges must not
// share bits, and moving one changes which pack a bit already set stands for.
constexpr BitRange kClaimedBits[] = {{5, 18, 0}, {106, 115, 14}};
constexpr int kNoviceDays = 7;

int secondsSinceLocalMidnight(int64_t time) {
  const std::tm local = localTimeOf(time);
  return local.tm_hour * kSecondsPerHour + local.tm_min * kSecondsPerMinute + local.tm_sec;
}

}  // namespace

std::array<Item, 7> itemsOf(const PackElement& pack) {
  return {{{pack.item1, pack.num1},
           {pack.item2, pack.num2},
           {pack.item3, pack.num3},
           {pack.item4, pack.num4},
           {pack.item5, pack.num5},
           {pack.item6, pack.num6},
           {pack.item7, pack.num7}}};
}

std::vector<Servant> servantsOf(const PackElement& pack) {
  std::vector<Servant> servants{{pack.hero1, pack.hero1_tone}, {pack.hero2, pack.hero2_tone}};
  std::erase_if(servants, [](const Servant& servant) {
    return servant.heroId == kNothing || servant.tone == kNothing;
  });
  return servants;
}

int32_t claimedBit(int packId) {
  for (const auto& [firstPack, lastPack, firstBit] : kClaimedBits) {
    if (packId >= firstPack && packId <= lastPack) return 1 << (packId - firstPack + firstBit);
  }
  return 0;
}

NoviceStatus noviceStatus(const PackElement& pack, int64_t birthday, int64_t now) {
  if (!pack.valid || !isNovicePack(pack.pack_id)) return NoviceStatus::NoNovicePack;

  // The local midnight that begins the birthday, from which the days are counted.
  const int64_t firstMidnight = birthday - secondsSinceLocalMidnight(birthday);
  for (int day = 1; day <= kNoviceDays; ++day) {
    // Skips the days that are already over. At 90000 seconds after the first midnight, day 1 is
    // over and day 2 is current, so a pack with `var` 2 is Today, 1 has Passed and 3 is ToCome.
    if (now - int64_t{day} * kSecondsPerDay > firstMidnight) continue;
    if (day == pack.var) return NoviceStatus::Today;
    return day < pack.var ? NoviceStatus::ToCome : NoviceStatus::Passed;
  }
  // Once the seven days are over, a pack has passed whatever its `var`.
  return NoviceStatus::Passed;
}

}  // namespace Packs
