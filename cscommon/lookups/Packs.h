#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "cscommon/tables/ShopTables.h"

/// The `goodtype` of a row of the common shop.
namespace GoodType {
enum : int { Item = 1, Pack = 2 };
}

/// What the shop's packs hold, and when they can be claimed.
namespace Packs {

inline constexpr int kFirstTopUp = 5;
inline constexpr int kFirstVipPack = 6;
inline constexpr int kLastVipPack = 10;
inline constexpr int kFirstNovicePack = 12;
inline constexpr int kLastNovicePack = 18;

/// An empty column.
inline constexpr int kNothing = -1;

struct Item {
  int id = kNothing;
  int count = kNothing;
};

struct Servant {
  int heroId;
  int tone;
};

/// All seven item columns, the empty ones included.
std::array<Item, 7> itemsOf(const PackElement& pack);
/// Only the servants that have both a type and a grade.
std::vector<Servant> servantsOf(const PackElement& pack);

/// The pack's bit in the mask of claimed packs; 0 for a pack that has none.
int32_t claimedBit(int packId);

constexpr bool isNovicePack(int packId) {
  return packId >= kFirstNovicePack && packId <= kLastNovicePack;
}

enum class NoviceStatus { Today = 0, Passed = 1, ToCome = 2, NoNovicePack = 3 };

/// Day 1 is the local day of the account's `birthday`. Midnight belongs to the day that it ends.
NoviceStatus noviceStatus(const PackElement& pack, int64_t birthday, int64_t now);

}  // namespace Packs
