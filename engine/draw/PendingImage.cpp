#include "engine/draw/PendingImage.h"

#include <SDL_image.h>

#include <array>
#include <condition_variable>
#include <deque>
#include <thread>

namespace engine {
namespace {

class Workers {
 public:
  Workers() {
    // A decoder would otherwise be set up by its first use, which is not safe across threads.
    IMG_Init(IMG_INIT_JPG | IMG_INIT_PNG);
    for (std::jthread& thread : m_threads) {
      thread = std::jthread([this](std::stop_token stop) { work(stop); });
    }
  }

  void add(std::weak_ptr<PendingImage> image) {
    const std::lock_guard guard(m_lock);
    m_queue.push_back(std::move(image));
    m_added.notify_one();
  }

 private:
  void work(std::stop_token stop) {
    while (!stop.stop_requested()) {
      if (const auto image = next(stop)) image->get();
    }
    SDL_TLSCleanup();
  }

  std::shared_ptr<PendingImage> next(std::stop_token stop) {
    std::unique_lock guard(m_lock);
    if (!m_added.wait(guard, stop, [this] { return !m_queue.empty(); })) return nullptr;
    auto image = m_queue.front().lock();
    m_queue.pop_front();
    return image;
  }

  std::mutex m_lock;
  std::condition_variable_any m_added;
  std::deque<std::weak_ptr<PendingImage>> m_queue;
  /// Two, so that a background does not hold up the small pictures. Last, so that they end first.
  std::array<std::jthread, 2> m_threads;
};

}  // namespace

std::shared_ptr<PendingImage> PendingImage::start(std::string fileBytes) {
  static Workers workers;
  auto image = std::make_shared<PendingImage>(std::move(fileBytes));
  workers.add(image);
  return image;
}

const std::optional<Image>& PendingImage::get() {
  std::call_once(m_decoded, [this] {
    m_image = Image::decode(m_fileBytes);
    if (m_image) m_image->premultiply();
  });
  return m_image;
}

}  // namespace engine
