#include "engine/draw/PendingImage.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <iterator>
#include <thread>
#include <utility>
#include <vector>

#include "engine/draw/TexturePage.h"

namespace engine {
namespace {

/// Set on the workers' threads.
thread_local bool t_isWorker = false;
std::atomic<size_t> s_pixelsOnGameThread = 0;

class Workers {
 public:
  Workers() {
    // The cores beside the game's own thread, but at least two, so that a background does not
    // hold up the small pictures: a screen's pictures are decoded while it is built.
    const unsigned cores = std::thread::hardware_concurrency();
    const unsigned count = std::clamp(cores > 1 ? cores - 1 : 0, kFewestThreads, kMostThreads);
    for (unsigned i = 0; i < count; ++i) {
      m_threads.emplace_back([this](std::stop_token stop) { work(stop); });
    }
  }

  void add(std::weak_ptr<PendingImage> image) {
    const std::lock_guard guard(m_lock);
    if (m_isHolding) return m_held.push_back(std::move(image));
    m_queue.push_back(std::move(image));
    m_added.notify_one();
  }

  void hold() {
    const std::lock_guard guard(m_lock);
    m_isHolding = true;
  }

  void startHeld() {
    const std::lock_guard guard(m_lock);
    m_isHolding = false;
    std::ranges::move(m_held, std::back_inserter(m_queue));
    m_held.clear();
    m_added.notify_all();
  }

  void drop(std::shared_ptr<PendingImage> image) {
    const std::lock_guard guard(m_lock);
    m_dropped.push_back(std::move(image));
    m_added.notify_one();
  }

  void awaitIdle() {
    std::unique_lock guard(m_lock);
    m_idle.wait(guard, [this] { return m_queue.empty() && m_dropped.empty() && m_busy == 0; });
  }

 private:
  void work(std::stop_token stop) {
    t_isWorker = true;
    while (!stop.stop_requested()) {
      // A dropped image is let go of here, at the end of the turn.
      auto [image, isDropped] = next(stop);
      if (image && !isDropped) image->get();
      image.reset();
      endTurn();
    }
  }

  /// Each call begins a turn, which `endTurn` ends.
  std::pair<std::shared_ptr<PendingImage>, bool> next(std::stop_token stop) {
    std::unique_lock guard(m_lock);
    const bool hasWork =
        m_added.wait(guard, stop, [this] { return !m_queue.empty() || !m_dropped.empty(); });
    ++m_busy;
    if (!hasWork) return {};
    if (!m_dropped.empty()) {
      auto image = std::move(m_dropped.front());
      m_dropped.pop_front();
      return {std::move(image), true};
    }
    auto image = m_queue.front().lock();
    m_queue.pop_front();
    return {std::move(image), false};
  }

  void endTurn() {
    const std::lock_guard guard(m_lock);
    --m_busy;
    m_idle.notify_all();
  }

  std::mutex m_lock;
  std::condition_variable_any m_added;
  /// Told when a worker has finished a turn.
  std::condition_variable m_idle;
  /// The workers that are at an image.
  int m_busy = 0;
  std::deque<std::weak_ptr<PendingImage>> m_queue;
  bool m_isHolding = false;
  std::vector<std::weak_ptr<PendingImage>> m_held;
  std::deque<std::shared_ptr<PendingImage>> m_dropped;
  static constexpr unsigned kFewestThreads = 2;
  static constexpr unsigned kMostThreads = 4;
  /// Last, so that they end first.
  std::vector<std::jthread> m_threads;
};

Workers& workers() {
  static Workers workers;
  return workers;
}

}  // namespace

std::shared_ptr<PendingImage> PendingImage::start(std::string fileBytes, Layout layout) {
  auto image = std::make_shared<PendingImage>(std::move(fileBytes), layout);
  workers().add(image);
  return image;
}

void PendingImage::drop(std::shared_ptr<PendingImage> image) {
  // Waking a worker costs more than freeing a small image here.
  if (image && image->isLarge()) workers().drop(std::move(image));
}

void PendingImage::hold() { workers().hold(); }

void PendingImage::startHeld() { workers().startHeld(); }

bool PendingImage::isLarge() const {
  if (!isDone()) return true;
  return m_image && m_image->pixels().size() * sizeof(Color) >= kLargeBytes;
}

void PendingImage::awaitWorkers() { workers().awaitIdle(); }

size_t PendingImage::pixelsDecodedOnGameThread() { return s_pixelsOnGameThread.load(); }

const std::optional<Image>& PendingImage::get() {
  std::call_once(m_decoded, [this] {
    m_image = Image::decode(m_fileBytes);
    // Premultiplying leaves an opaque pixel as it is, and the header says when all are.
    if (m_image && !Image::isOpaque(m_fileBytes)) m_image->premultiply();
    if (m_image && !t_isWorker) s_pixelsOnGameThread += m_image->pixels().size();
    if (m_image && m_layout == Layout::Framed) m_image = TexturePage::framed(*m_image);
    m_isDone.store(true, std::memory_order_release);
  });
  return m_image;
}

}  // namespace engine
