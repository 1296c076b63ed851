#pragma once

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

  std::unique_ptr<Handles> m_handles;
};

}  // namespace engine
