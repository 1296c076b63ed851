#include "Classes/framework/Signal.h"

#include <algorithm>

Signal* Signal::instance() {
  static Signal board;
  return &board;
}

int Signal::triggerSignal(uint16_t signal, int value) {
  const auto entry = m_listeners.find(signal);
  if (entry == m_listeners.end() || entry->second.empty()) return -1;

  // A copy, because a listener may disconnect itself or one that has not had its turn.
  const Listeners& connected = entry->second;
  for (const auto& listener : Listeners(connected)) {
    if (std::ranges::find(connected, listener) != connected.end()) {
      listener->triggerSignal(signal, value);
    }
  }
  return 0;
}
