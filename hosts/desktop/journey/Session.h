#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/Input.h"
#include "engine/Surface.h"
#include "engine/draw/Renderer.h"
#include "hosts/desktop/Desktop.h"
#include "hosts/desktop/journey/Instructions.h"
#include "hosts/desktop/journey/Lockstep.h"
#include "hosts/desktop/journey/Meter.h"

namespace journey {

/// What a journey is played with.
struct Setting {
  desktop::ApplicationFactory makeApplication;
  /// Null for remote servers. Then the frames and the clock keep to real time.
  desktop::SandboxProcess* sandbox;
  std::string shotsFolder;
  /// Whose instructions the journey's figures count, under callgrind.
  instructions::Threads countedThreads = instructions::Threads::All;
};

/// One run of the game, off-screen, frame by frame in game time.
class Session {
 public:
  static constexpr double kFrameSeconds = 1.0 / 60;

  /// The game's wall clock starts at `now`, in seconds since 1970.
  Session(const Setting& setting, double now);
  ~Session();

  /// Launches the game, unless that has been done.
  void start();
  bool hasStarted() const { return m_surface != nullptr; }
  bool hasEnded() const;

  /// Fails when the game has ended or has reported damaged content.
  void frame();
  void run(double seconds);
  /// Runs until the game has taken in every answer that is not being delayed.
  void settle();
  void input(const std::function<void(engine::Input&)>& event);

  double now() const { return m_now; }
  /// Moves both wall clocks on without playing the frames between.
  void skip(double seconds) { m_now += seconds; }
  void tellSandbox(const std::string& command);
  /// Does not wait for the sandbox to be ready; the next command or the start checks the result.
  void tellSandboxAhead(const std::string& command);

  /// Fails on a content report, or on a text key that is on screen in place of its text.
  void checkContent() const;
  /// Returns the file's path.
  std::string saveShot(const std::string& name);
  /// Lets the screens come to rest and drops what the caches hold that nothing uses, so that the
  /// heap then holds only what is live. A measured heap is sampled then.
  void purgeCaches();
  /// From here on every frame is drawn and timed.
  void mark();
  const Meter& meter() const { return m_meter; }

 private:
  void draw(bool rasterizing);
  bool isBusy() const;

  const Setting& m_setting;
  std::optional<Lockstep> m_lockstep;
  std::unique_ptr<engine::Surface> m_surface;
  std::optional<engine::Renderer> m_renderer;
  Meter m_meter;
  double m_now;
  int64_t m_frames = 0;
};

}  // namespace journey
