#pragma once

namespace engine {

/// The game as the director sees it.
class Application {
 public:
  virtual ~Application() = default;

  /// Sets the game up and runs its scene. False stops the start.
  virtual bool applicationDidFinishLaunching() = 0;
  virtual void applicationDidEnterBackground() {}
  virtual void applicationWillEnterForeground() {}
};

}  // namespace engine
