#pragma once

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
  /// Queues the work. It is dropped if the result is let go before its turn.
  static std::shared_ptr<PendingImage> start(std::string fileBytes);
  explicit PendingImage(std::string fileBytes) : m_fileBytes(std::move(fileBytes)) {}

  /// Empty for a damaged file. Waits for a worker that is at it; if none is, decodes here.
  const std::optional<Image>& get();

 private:
  std::string m_fileBytes;
  std::once_flag m_decoded;
  std::optional<Image> m_image;
};

}  // namespace engine
