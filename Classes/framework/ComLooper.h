#pragma once

#include <vector>

/// A ticker: for as long as it lives, the frame loop calls it back at its own period.
class ComLooper {
 public:
  ComLooper(const ComLooper&) = delete;
  ComLooper& operator=(const ComLooper&) = delete;
  virtual ~ComLooper();

  /// Lets `dt` seconds pass and fires at most once; the surplus counts toward the next period.
  /// Returns what `loopTrigger` did, or 0.
  int tryLoop(float dt);

 protected:
  ComLooper();

  /// The period in seconds; 0 means every frame.
  virtual float loopGap() const { return 0; }
  /// Gets the seconds since the last call and returns 1 when it did something.
  virtual int loopTrigger(float elapsed) = 0;

 private:
  float m_towardNextPeriod = 0;
  float m_sinceLastTrigger = 0;
};

/// The living tickers, in the order of their construction.
class ComLooperMgr {
 public:
  static ComLooperMgr* instance();

  void registerLooper(ComLooper* looper);
  void unregisterLooper(ComLooper* looper);

  /// Lets `dt` seconds pass for every ticker. Returns 1 when any of them did something.
  int triggerLoop(float dt);

 private:
  bool isRegistered(ComLooper* looper) const;

  std::vector<ComLooper*> m_loopers;
};
