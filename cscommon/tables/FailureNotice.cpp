/*
 * Passes a failure to the host unless it equals the last one shown.
 */
#include "cscommon/tables/FailureNotice.h"

#include "cscommon/base/Host.h"

namespace table {

void FailureNotice::show(const std::string& failure) {
  if (failure == m_shown) return;
  m_shown = failure;
  cscommon::host().showError(failure, "message");
}

}  // namespace table
