#include "hosts/desktop/journey/Session.h"

#include <fmt/core.h>

#include <cmath>
#include <filesystem>
#include <thread>

#include "Classes/net/GameServer.h"
#include "Classes/net/LoginServer.h"
#include "cscommon/lookups/UITextTableUtil.h"
#include "cscommon/tables/GeneralTables.h"
#include "engine/Content.h"
#include "engine/Director.h"
#include "hosts/desktop/journey/Instructions.h"
#include "hosts/desktop/journey/Script.h"
#include "hosts/desktop/journey/Sight.h"

namespace journey {
namespace {

using Seconds = std::chrono::duration<double>;

/// Often enough for the sanitizers to see every screen drawn.
constexpr int kFramesPerDrawing = 20;
constexpr int kMaxSettlingFrames = 600;
/// The waiting overlay and the screens that poll notice an answer a frame or two after it came.
constexpr int kQuietFrames = 3;

engine::Director& director() { return *engine::Director::instance(); }

void failOnReports() {
  const auto& reports = engine::Content::reports();
  if (reports.empty()) return;
  std::string lines = "content is missing or damaged:";
  for (const std::string& report : reports) lines += "\n    " + report;
  throw Failure(lines);
}

}  // namespace

Session::Session(const Setting& setting, double now) : m_setting(setting), m_now(now) {
  UITextTableUtil::onUnknownKey = [](std::string_view key) {
    engine::Content::report("table/uitext.bin", fmt::format("no text has the key \"{}\"", key));
  };
  if (!setting.sandbox) return;
  m_lockstep.emplace(*setting.sandbox);
  director().setWallClock([this] {
    using Clock = std::chrono::system_clock;
    return Clock::time_point(std::chrono::duration_cast<Clock::duration>(Seconds(m_now)));
  });
  setenv("TZ", "UTC", 1);
  tzset();
}

Session::~Session() { director().reset(); }

void Session::start() {
  if (hasStarted()) return;
  // Nobody reads the quit event into which SDL would turn an interrupt.
  setenv("SDL_NO_SIGNAL_HANDLERS", "1", 1);
  // The first screen is built while the driver loads.
  engine::Surface::Opening opening({.offscreen = true});
  if (m_setting.sandbox) m_setting.sandbox->awaitReady();
  // Made before the game, as the window makes it, so that pictures take the same places on the
  // texture pages as in the window.
  m_renderer.emplace();
  // Where instructions are counted, the software driver's finishing of a program would be counted
  // in the frame that loads it, which a player's graphics chip does.
  m_renderer->setWarming(!instructions::areCounted());
  if (!director().launch(m_setting.makeApplication())) throw Failure("the game could not start");
  m_surface = opening.take();
  frame();
}

bool Session::hasEnded() const { return director().hasEnded(); }

void Session::frame() {
  if (hasEnded()) throw Failure("the game has ended");
  if (m_lockstep) {
    m_lockstep->catchUp(m_now);
  } else {
    std::this_thread::sleep_for(Seconds(kFrameSeconds));
  }
  m_now += kFrameSeconds;
  m_meter.time([this] {
    director().step(static_cast<float>(kFrameSeconds));
    // The first frame is drawn whole, since the start-up is measured to its end, and so is every
    // measured one, its draw calls issued as the player's are. Where instructions are counted,
    // those of the software driver filling pixels, which a player's graphics chip does, would
    // outweigh the game's own many times over. A frame that is not drawn still does the work
    // ahead that a drawn one does at its end, as the game would.
    if (m_meter.isMarked() || m_frames % kFramesPerDrawing == 0) {
      draw(m_frames == 0 || (m_meter.isMarked() && !instructions::areCounted()));
    } else {
      m_renderer->prepareAhead();
    }
  });
  // A graphics chip has drawn a frame long before the next one, 16 ms later, begins; the software
  // driver, left to itself while frames follow each other at once, piles up the drawing of dozens
  // of them until a frame writes to a texture that they use, and that frame waits for all of it.
  if (m_meter.isMarked() && !instructions::areCounted()) engine::Renderer::awaitDrawing();
  m_meter.endFrame();
  ++m_frames;
  failOnReports();
}

void Session::run(double seconds) {
  for (auto left = std::llround(seconds / kFrameSeconds); left > 0; --left) frame();
}

void Session::settle() {
  for (int frames = 0, quiet = 0; quiet < kQuietFrames && !hasEnded(); ++frames) {
    if (frames == kMaxSettlingFrames) throw Failure("the links never come to rest");
    frame();
    if (m_lockstep) m_lockstep->catchUp(m_now);
    quiet = isBusy() ? 0 : quiet + 1;
  }
}

void Session::input(const std::function<void(engine::Input&)>& event) {
  m_meter.time([&] { event(director().input()); });
}

void Session::tellSandbox(const std::string& command) {
  if (!m_lockstep) throw Failure("there is no sandbox");
  m_lockstep->command(command, m_now);
}

void Session::tellSandboxAhead(const std::string& command) {
  if (!m_lockstep) throw Failure("there is no sandbox");
  m_lockstep->commandAhead(command, m_now);
}

void Session::checkContent() const {
  failOnReports();
  for (const engine::Node* node : nodesOnScreen()) {
    const std::string text = textOf(*node).value_or("");
    if (text.find('_') != text.npos && UITextTable::instance()->isHasUITextElement(text)) {
      throw Failure(
          fmt::format("{} shows the key \"{}\" in place of its text", node->name(), text));
    }
  }
}

std::string Session::saveShot(const std::string& name) {
  std::filesystem::create_directories(m_setting.shotsFolder);
  const std::string path =
      fmt::format("{}/{}{}", m_setting.shotsFolder, name, name.ends_with(".png") ? "" : ".png");
  draw(true);
  if (!m_renderer->readPixels().savePng(path)) throw Failure("cannot write " + path);
  return path;
}

void Session::purgeCaches() {
  // Closing windows and the decoding threads, which let go of large pictures, finish their work.
  constexpr double kRestSeconds = 1;
  settle();
  run(kRestSeconds);
  engine::Content::purgeCaches();
  // What the purge let go of is destroyed at the frame's end.
  run(kRestSeconds);
  engine::Content::purgeCaches();
  frame();
  m_meter.sampleHeap();
}

void Session::mark() {
  // Most frames so far were not drawn; what they would have uploaded belongs to them.
  if (hasStarted()) draw(false);
  m_meter.mark(m_setting.countedThreads);
}

void Session::draw(bool rasterizing) {
  m_renderer->setRasterizing(rasterizing);
  m_renderer->beginFrame(m_surface->width(), m_surface->height());
  director().draw(*m_renderer);
  m_renderer->endFrame();
  m_meter.countDrawCalls(m_renderer->drawCalls());
  if (m_frames == 0) engine::Renderer::awaitDrawing();
}

bool Session::isBusy() const {
  const auto isActive = [](const LinkActivity& link) {
    return link.connecting || link.hasUnreadFrame;
  };
  const bool linksAreActive =
      isActive(LoginServer::instance()->activity()) || isActive(GameServer::instance()->activity());
  return director().hasPostedWork() || (linksAreActive && !director().isPaused());
}

}  // namespace journey
