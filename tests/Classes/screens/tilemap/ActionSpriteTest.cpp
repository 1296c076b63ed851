/*
 * Checks that the map's avatar shows the right movement for its direction and finds a figure that
 * can be loaded.
 */
#include "Classes/screens/tilemap/ActionSprite.h"

#include "cscommon/tables/WorldTables.h"
#include "tests/Classes/player/PlayerTest.h"
#include "tests/engine/TestStage.h"

using namespace engine;

namespace {

class Walker : public PlayerTest, protected TestStage {};

TEST_F(Walker, WalksAndStandsFacingItsWayAndRestartsOnlyAfterAReset) {
  CharwalkTable::instance()->assign({{"a", "lost", "char/lost.ExportJson", 1},
                                     {"b", "walk_sunhold", "char/walk_sunhold.ExportJson", 1},
                                     {"c", "lost", "char/lost.ExportJson", 2}});
  player().Family = 1;
  ActionSprite* walker = add(ActionSprite::create());
  const auto& figure = dynamic_cast<const Armature&>(*walker->children().front().get());
  // Rows that name "lost" must be passed over without a report.
  EXPECT_TRUE(Content::reports().empty());
  EXPECT_EQ(figure.currentMovement(), "down_stand");

  walker->showWalk(DirType::Left);
  EXPECT_EQ(figure.currentMovement(), "left");
  // Left is drawn mirrored.
  EXPECT_EQ(figure.scale().x, -1);

  walker->showLastAction();
  // The direction is remembered, so walking the same way again changes nothing until resetDirtype
  // forgets it.
  walker->showWalk(DirType::Left);
  EXPECT_EQ(figure.currentMovement(), "left_stand");

  walker->resetDirtype();
  walker->showWalk(DirType::Left);
  EXPECT_EQ(figure.currentMovement(), "left");
}

}  // namespace
