/*
 * Checks the reverse lookup from a material to the stages that drop it, checkpoints before dan
 * levels.
 */
#include "Classes/screens/story/MaterialSources.h"

#include <gmock/gmock.h>

#include "cscommon/tables/WorldTables.h"
#include "tests/cscommon/tables/TablesTest.h"

namespace {

using MaterialSources::Kind;
using MaterialSources::Source;
using testing::ElementsAre;
using MaterialSourcesTest = TablesTest;

TEST_F(MaterialSourcesTest, EachDifficultyThatDropsAMaterialIsARowAndDanLevelsFollow) {
  CheckpointElement twice{.ID = 101, .REWARD24 = 7, .REWARD31 = 7};
  CheckpointElement elsewhere{.ID = 102, .REWARD11 = 8};
  twice.valid = elsewhere.valid = true;
  CheckpointTable::instance()->assign({twice, elsewhere});
  DanElement dan{.ID = 100, .Reward2 = 7};
  dan.valid = true;
  DanTable::instance()->assign({dan});

  // The first digit of a REWARD column is the difficulty: REWARD24 and REWARD31 give rows for 2
  // and 3 of the same checkpoint. The dan level is listed with 1, whichever of its rewards
  // matches.
  EXPECT_THAT(MaterialSources::of(7),
              ElementsAre(Source{Kind::Checkpoint, 101, 2}, Source{Kind::Checkpoint, 101, 3},
                          Source{Kind::Dan, 100, 1}));
  EXPECT_THAT(MaterialSources::of(8), ElementsAre(Source{Kind::Checkpoint, 102, 1}));
  EXPECT_TRUE(MaterialSources::of(9).empty());
}

}  // namespace
