#pragma once

#include <future>
#include <memory>
#include <string>

#include "engine/Geometry.h"

struct SDL_Window;

namespace engine {

/// A window or an off-screen picture, with a current OpenGL ES 2 context and a stencil buffer.
/// There is one at a time.
class Surface {
 public:
  struct Options {
    std::string title;
    int width = static_cast<int>(kStageSize.width);
    int height = static_cast<int>(kStageSize.height);
    /// Needs no display.
    bool offscreen = false;
  };

  /// Opens a surface on a thread of its own, so that the caller can build its first screen while
  /// the graphics driver loads.
  class Opening {
   public:
    explicit Opening(Options options);

    /// Waits for the surface and makes its context current on this thread. Throws what the
    /// constructor would have thrown.
    std::unique_ptr<Surface> take();

   private:
    std::future<std::unique_ptr<Surface>> m_surface;
  };

  /// Throws `std::runtime_error` with the reason when the surface cannot be had.
  explicit Surface(const Options& options);
  ~Surface();

  SDL_Window* window() const;
  /// In pixels, as `Renderer::beginFrame` takes them.
  int width() const;
  int height() const;
  /// Shows the frame that was drawn.
  void present();

  /// Replaces the context with a new one, as a phone does after a time in the background.
  void rebuildContext();
  /// For a host that owns its context: the former one is gone. Shaders, textures and buffers are
  /// made again when they are next drawn with.
  static void contextWasRebuilt();

 private:
  struct Handles;

  Surface(const Options& options, std::unique_ptr<Handles> handles);
  void createContext();
  void makeCurrent();

  std::unique_ptr<Handles> m_handles;
};

}  // namespace engine
