/*
 * Finds where an item drops by scanning the whole checkpoint table and then the Dan table on each
 * call, skipping rows that are not valid.
 */
#include "Classes/screens/story/MaterialSources.h"

#include <algorithm>
#include <array>

#include "cscommon/tables/WorldTables.h"

namespace MaterialSources {

std::vector<Source> of(int itemId) {
  std::vector<Source> sources;
  for (const CheckpointElement& row : CheckpointTable::instance()->getAllCheckpointElement()) {
    if (!row.valid) continue;
    const std::array<std::array<int, 4>, 3> drops{
        {{row.REWARD11, row.REWARD12, row.REWARD13, row.REWARD14},
         {row.REWARD21, row.REWARD22, row.REWARD23, row.REWARD24},
         {row.REWARD31, row.REWARD32, row.REWARD33, row.REWARD34}}};
    // Index i stands for difficulty i + 1, so an item in REWARD23 gives difficulty 2. An item in
    // two slots of one difficulty is still listed once.
    for (size_t i = 0; i < drops.size(); ++i) {
      if (std::ranges::count(drops[i], itemId) > 0) {
        sources.push_back({Kind::Checkpoint, row.ID, static_cast<int>(i) + 1});
      }
    }
  }
  for (const DanElement& dan : DanTable::instance()->getAllDanElement()) {
    if (dan.valid && (dan.Reward1 == itemId || dan.Reward2 == itemId)) {
      sources.push_back({Kind::Dan, dan.ID, 1});
    }
  }
  return sources;
}

}  // namespace MaterialSources
