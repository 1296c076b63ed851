#pragma once

#include "engine/Application.h"

/// The game, as a host hands it to `engine::Director::launch`.
class AppDelegate : public engine::Application {
 public:
  bool applicationDidFinishLaunching() override;
  void applicationDidEnterBackground() override;
  void applicationWillEnterForeground() override;
};
