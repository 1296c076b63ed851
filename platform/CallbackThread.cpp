/*
 * Work posted from other threads is queued under one mutex and run, one piece at a time, by a
 * thread that the first post starts.
 */
#include "platform/CallbackThread.h"

void CallbackThread::post(std::function<void()> work) {
  const std::lock_guard lock(m_mutex);
  m_work.push_back(std::move(work));
  if (!m_thread.joinable()) m_thread = std::jthread([this](std::stop_token stop) { run(stop); });
  m_posted.notify_one();
}

bool CallbackThread::isBusy() const {
  const std::lock_guard lock(m_mutex);
  return !m_work.empty();
}

void CallbackThread::run(const std::stop_token& stop) {
  std::unique_lock lock(m_mutex);
  while (m_posted.wait(lock, stop, [this] { return !m_work.empty(); }) && !stop.stop_requested()) {
    const auto work = std::move(m_work.front());
    // Unlocked while the work runs, so that the work may itself call post or isBusy without a
    // deadlock.
    lock.unlock();
    work();
    lock.lock();
    m_work.pop_front();
  }
}
