/*
 * Picks, by a task's condition type, which of its three parameters holds the count to reach.
 */
#include "cscommon/lookups/TaskRules.h"

namespace TaskRules {

std::optional<int> targetOf(const TaskElement& task) {
  switch (task.CONDITIONTYPE) {
    case 2:
    case 4:
    case 5:
    case 7:
    case 8:
    case 12:
    case 13: return task.TASKPARA1;
    case 3:
    case 6:
    case 9: return task.TASKPARA2;
    case 1:
    case 10: return task.TASKPARA3;
    // For types 11 and 14 the first parameter selects the variant, and a value outside 1 to 3
    // gives no target.
    case 11:
      if (task.TASKPARA1 == 1) return task.TASKPARA2;
      if (task.TASKPARA1 == 2 || task.TASKPARA1 == 3) return task.TASKPARA3;
      return std::nullopt;
    case 14:
      if (task.TASKPARA1 == 1) return task.TASKPARA1;
      if (task.TASKPARA1 == 2 || task.TASKPARA1 == 3) return task.TASKPARA3;
      return std::nullopt;
    default: return std::nullopt;
  }
}

}  // namespace TaskRules
