/*
 * Sorts the entries that differ between two skill lists into learnt and raised.
 */
#include "Classes/screens/servant/TrainingResult.h"

TrainingResult TrainingResult::compare(std::span<const int> remembered, std::span<const int> now) {
  TrainingResult result;
  for (size_t k = 0; k < now.size() && k < remembered.size(); ++k) {
    // Remembered {0, 5, 7} against {3, 6, 7} gives learnt {3} and raised {6}; an entry that is now
    // 0 counts as neither.
    if (now[k] == 0 || now[k] == remembered[k]) continue;
    (remembered[k] == 0 ? result.learnt : result.raised).push_back(now[k]);
  }
  return result;
}
