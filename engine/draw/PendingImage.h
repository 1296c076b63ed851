#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "engine/draw/Image.h"

namespace engine {

/// The premultiplied pixels of a picture file, decoded on a worker thread while the game goes on
/// building the screen that will draw them.
class PendingImage {
 public:
  /// How the pixels are laid out for their texture.
  enum class Layout {
    Plain,
    /// With a copy of the edge pixels around them, as a texture page holds them.
    Framed,
  };

  /// Queues the work. It is dropped if the result is let go before its turn.
  static std::shared_ptr<PendingImage> start(std::string fileBytes, Layout layout);
  /// Lets go of the image, on a worker if it is large, since freeing a large one takes a while.
  static void drop(std::shared_ptr<PendingImage> image);
  /// Until `startHeld`, the work queued waits, and a picture that is drawn meanwhile is decoded
  /// where it is drawn: the first frame then waits only for the pictures that it shows.
  static void hold();
  /// Queues the work held since `hold`, in the order it came.
  static void startHeld();
  PendingImage(std::string fileBytes, Layout layout)
      : m_fileBytes(std::move(fileBytes)), m_layout(layout) {}

  /// Empty for a damaged file. Waits for a worker that is at it; if none is, decodes here.
  const std::optional<Image>& get();
  /// Whether `get` returns at once.
  bool isDone() const { return m_isDone.load(std::memory_order_acquire); }

  /// Waits until the workers have decoded and let go of every image queued so far, for a
  /// measurement that must not count work begun before it, nor leave out work under way.
  static void awaitWorkers();

  /// The pixels decoded so far on the game's own thread rather than on a worker, where each one
  /// holds up a frame.
  static size_t pixelsDecodedOnGameThread();

 private:
  /// As large as the memory allocator gives pages of their own for.
  static constexpr size_t kLargeBytes = 128 * 1024;

  /// Whether letting go of it may take a while, or a worker may be at it.
  bool isLarge() const;

  std::string m_fileBytes;
  Layout m_layout;
  std::once_flag m_decoded;
  std::optional<Image> m_image;
  std::atomic<bool> m_isDone = false;
};

}  // namespace engine
