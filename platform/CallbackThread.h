#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

/// A thread that runs what it is handed, in order. Work still waiting at its end is dropped.
class CallbackThread {
 public:
  void post(std::function<void()> work);
  /// Whether any work is waiting or running.
  bool isBusy() const;

 private:
  void run(const std::stop_token& stop);

  mutable std::mutex m_mutex;
  std::condition_variable_any m_posted;
  /// The front stays queued while it runs.
  std::deque<std::function<void()>> m_work;
  std::jthread m_thread;
};
