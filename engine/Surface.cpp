#include "engine/Surface.h"

#include <SDL.h>
#include <dlfcn.h>
#include <fmt/core.h>
#include <link.h>

#include <stdexcept>
#include <vector>

#include "engine/Owned.h"
#include "engine/draw/GlObject.h"

namespace engine {
namespace {

constexpr int kStencilBits = 8;

[[noreturn]] void fail(std::string_view what) {
  throw std::runtime_error(fmt::format("cannot {}: {}", what, SDL_GetError()));
}

class VideoSystem {
 public:
  explicit VideoSystem(bool offscreen) {
    if (offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) fail("start the video system");
  }
  VideoSystem(const VideoSystem&) = delete;
  ~VideoSystem() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
  }
};

void requestContextAttributes() {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
    SDL_GL_SetAttribute(channel, 8);
  }
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, kStencilBits);
}

/// Lets go of what SDL keeps for a thread that SDL did not start, as the thread ends.
struct ThreadOfSdl {
  ThreadOfSdl() = default;
  ThreadOfSdl(const ThreadOfSdl&) = delete;
  ~ThreadOfSdl() { SDL_TLSCleanup(); }
};

/// The graphics driver keeps a few allocations in its globals. Once it is unloaded they would look
/// like leaks to LeakSanitizer; keeping it loaded needs no suppression that could hide a real one.
void keepDriverLoaded() {
  std::vector<std::string> libraries;
  dl_iterate_phdr(
      [](dl_phdr_info* library, size_t, void* names) {
        static_cast<std::vector<std::string>*>(names)->emplace_back(library->dlpi_name);
        return 0;
      },
      &libraries);
  for (const std::string& name : libraries) dlopen(name.c_str(), RTLD_LAZY | RTLD_NOLOAD);
}

}  // namespace

struct Surface::Handles {
  explicit Handles(bool offscreen) : video(offscreen) {}

  VideoSystem video;
  Owned<SDL_Window, SDL_DestroyWindow> window;
  Owned<void, SDL_GL_DeleteContext> context;
};

Surface::Opening::Opening(Options options) {
  // SDL's subsystems are started and stopped on one thread.
  auto handles = std::make_unique<Handles>(options.offscreen);
  m_surface = std::async(
      std::launch::async, [options = std::move(options), handles = std::move(handles)]() mutable {
        const ThreadOfSdl thread;
        std::unique_ptr<Surface> surface(new Surface(options, std::move(handles)));
        SDL_GL_MakeCurrent(surface->window(), nullptr);
        return surface;
      });
}

std::unique_ptr<Surface> Surface::Opening::take() {
  std::unique_ptr<Surface> surface = m_surface.get();
  surface->makeCurrent();
  return surface;
}

Surface::Surface(const Options& options)
    : Surface(options, std::make_unique<Handles>(options.offscreen)) {}

Surface::Surface(const Options& options, std::unique_ptr<Handles> handles)
    : m_handles(std::move(handles)) {
  requestContextAttributes();
  m_handles->window.reset(SDL_CreateWindow(
      options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
      options.height, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
  if (!window()) fail("open a window");
  // Unlike a rebuilt one, a new surface's context leaves no objects behind: the former surface
  // abandoned them as it closed. So an opening thread stays clear of their bookkeeping.
  createContext();
}

Surface::~Surface() {
  // Before the window and the video system close, and not while the surface opens, where the
  // first frame waits for it.
  keepDriverLoaded();
  GlObject::abandonAll();
}

SDL_Window* Surface::window() const { return m_handles->window.get(); }

int Surface::width() const {
  int width = 0;
  SDL_GL_GetDrawableSize(window(), &width, nullptr);
  return width;
}

int Surface::height() const {
  int height = 0;
  SDL_GL_GetDrawableSize(window(), nullptr, &height);
  return height;
}

void Surface::present() { SDL_GL_SwapWindow(window()); }

void Surface::rebuildContext() {
  m_handles->context.reset();
  contextWasRebuilt();
  createContext();
}

void Surface::createContext() {
  m_handles->context.reset(SDL_GL_CreateContext(window()));
  if (!m_handles->context) fail("create an OpenGL ES 2 context");
  SDL_GL_SetSwapInterval(1);
}

void Surface::makeCurrent() {
  if (SDL_GL_MakeCurrent(window(), m_handles->context.get()) != 0) fail("take the context over");
}

void Surface::contextWasRebuilt() { GlObject::abandonAll(); }

}  // namespace engine

#ifdef __SANITIZE_ADDRESS__
// Where there is a display, SDL tries the desktop's message bus, whose library then loses a buffer.
// No code of ours runs below that library, so this can hide no leak of ours. Weak, because the
// picture tool has a list of its own.
extern "C" [[gnu::weak, gnu::visibility("default")]] const char* __lsan_default_suppressions() {
  return "leak:libdbus-1.so";
}

// The graphics driver's thread-local blocks come from the heap. GCC 12's sanitizer guesses their
// bounds, now and then wrongly, and its leak check then crashes at exit.
extern "C" [[gnu::visibility("default")]] const char* __asan_default_options() {
  return "intercept_tls_get_addr=0";
}
#endif
