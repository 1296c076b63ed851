/*
 * Sends the game to the background and back, and checks that frames pause and that a quit takes
 * effect only after the return.
 */
#include "Classes/app/AppDelegate.h"

#include "Classes/modules/LoginModule.h"
#include "tests/engine/TestStage.h"

namespace {

class Background : public testing::Test, protected TestStage {};

TEST_F(Background, StopsTheFramesAndPutsOffAQuitUntilTheReturn) {
  AppDelegate game;
  LoginModule& login = *LoginModule::instance();
  int frames = 0;
  add(engine::Node::create())->everyFrame([&] { ++frames; });

  game.applicationDidEnterBackground();
  step();
  EXPECT_TRUE(login.getGameIsInBackgroud());
  game.applicationWillEnterForeground();
  step();
  EXPECT_FALSE(login.getGameIsInBackgroud());
  // Of the two steps so far, only the one after the return ran the node's callback.
  EXPECT_EQ(frames, 1);

  game.applicationDidEnterBackground();
  login.quitGame();
  step();
  EXPECT_FALSE(director().hasEnded());
  game.applicationWillEnterForeground();
  step();
  EXPECT_TRUE(director().hasEnded());
}

}  // namespace
