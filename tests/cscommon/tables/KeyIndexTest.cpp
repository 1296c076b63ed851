#include "cscommon/tables/KeyIndex.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <string>
#include <vector>

namespace table {
namespace {

TEST(KeyIndexTest, FindsEachKeyAndNoOtherWhetherTheKeysLieCloseOrFarApart) {
  const std::vector<std::vector<int>> tables = {
      {-3, 5, 6, 9, 40},          // close: a direct index
      {7, 1'000'000, 2'000'000},  // far apart: a hashed index
      {INT_MIN, 0, INT_MAX},      // the ends of int
      {12, 10, 11, 10},           // out of order, a key twice
  };
  for (const std::vector<int>& keys : tables) {
    KeyIndex<int> index;
    index.assign(keys);
    for (const int key : keys) EXPECT_TRUE(index.find(key)) << key;
    for (const int missing : {-4, 4, 8, 41, 999'999, INT_MIN + 1, INT_MAX - 1}) {
      if (std::ranges::find(keys, missing) == keys.end()) {
        EXPECT_FALSE(index.find(missing)) << missing;
      }
    }
  }
  // Far apart and sharing their low bits, which a hashed index must still spread: each key is
  // found at its place in ascending order.
  std::vector<int> spread;
  for (int i = 0; i < 3000; ++i) spread.push_back((i % 2 ? -1 : 1) * i * 65536);
  KeyIndex<int> hashed;
  hashed.assign(spread);
  std::ranges::sort(spread);
  for (size_t position = 0; position < spread.size(); ++position) {
    EXPECT_EQ(hashed.find(spread[position]), position) << spread[position];
    EXPECT_FALSE(hashed.find(spread[position] + 1)) << spread[position] + 1;
  }

  KeyIndex<int> ordered;
  ordered.assign({12, 10, 11, 10});
  EXPECT_EQ(ordered.find(10), 0u);
  EXPECT_EQ(ordered.find(12), 2u);

  KeyIndex<int> empty;
  empty.assign({});
  EXPECT_FALSE(empty.find(0));
}

}  // namespace
}  // namespace table
