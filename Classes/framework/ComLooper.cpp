#include "Classes/framework/ComLooper.h"

#include <algorithm>
#include <utility>

ComLooper::ComLooper() { ComLooperMgr::instance()->registerLooper(this); }

ComLooper::~ComLooper() { ComLooperMgr::instance()->unregisterLooper(this); }

int ComLooper::tryLoop(float dt) {
  const float period = loopGap();
  m_towardNextPeriod += dt;
  m_sinceLastTrigger += dt;
  if (m_towardNextPeriod <= period) return 0;
  // Without a period there is no surplus to keep; it would only grow and fire on empty frames.
  m_towardNextPeriod = period > 0 ? m_towardNextPeriod - period : 0;
  return loopTrigger(std::exchange(m_sinceLastTrigger, 0.0f));
}

ComLooperMgr* ComLooperMgr::instance() {
  static ComLooperMgr manager;
  return &manager;
}

void ComLooperMgr::registerLooper(ComLooper* looper) {
  if (!isRegistered(looper)) m_loopers.push_back(looper);
}

void ComLooperMgr::unregisterLooper(ComLooper* looper) { std::erase(m_loopers, looper); }

int ComLooperMgr::triggerLoop(float dt) {
  int result = 0;
  // A copy, because a ticker may create or destroy another.
  for (ComLooper* looper : std::vector(m_loopers)) {
    if (isRegistered(looper) && looper->tryLoop(dt) == 1) result = 1;
  }
  return result;
}

bool ComLooperMgr::isRegistered(ComLooper* looper) const {
  return std::ranges::find(m_loopers, looper) != m_loopers.end();
}
