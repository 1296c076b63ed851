/*
 * Starts the game and carries it through suspension. Launch seeds the random generator, sets up
 * files and frame rate, wires the floors and then runs the root scene; going to the background
 * stops animation and music, and coming back restarts them.
 */
#include "Classes/app/AppDelegate.h"

#include <cstdlib>

#include "Classes/app/Wiring.h"
#include "Classes/modules/LoginModule.h"
#include "Classes/ui/root/GameMainScene.h"
#include "engine/Audio.h"
#include "engine/Director.h"
#include "engine/Files.h"

using namespace engine;

namespace {

constexpr float kFrameInterval = 1.0f / 60;
constexpr float kMusicVolume = 0.5f;

void seedFromTimeOfDay() {
  const auto sinceEpoch = Director::instance()->now().time_since_epoch();
  // Milliseconds rather than seconds, so that two launches within one second still get different
  // seeds.
  srand48(std::chrono::duration_cast<std::chrono::milliseconds>(sinceEpoch).count());
}

}  // namespace

bool AppDelegate::applicationDidFinishLaunching() {
  seedFromTimeOfDay();
  Files::appendSearchPath("MainScene");
  Director::instance()->setFrameInterval(kFrameInterval);
  wireUp();

  // Created after wireUp, so that whatever the scene builds finds the frontend, the text source
  // and the modules in place.
  GameMainScene* scene = GameMainScene::create();
  if (!scene) return false;
  Director::instance()->runScene(scene);
  Audio::setMusicVolume(kMusicVolume);
  return true;
}

void AppDelegate::applicationDidEnterBackground() {
  Director::instance()->setAnimating(false);
  Audio::pauseMusic();
  LoginModule::instance()->setGameIsInBackgroud(true);
}

void AppDelegate::applicationWillEnterForeground() {
  if (LoginModule::instance()->isQuitGame()) Director::instance()->end();
  Director::instance()->setAnimating(true);
  Audio::resumeMusic();
  LoginModule::instance()->setGameIsInBackgroud(false);
}
