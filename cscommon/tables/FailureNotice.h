#pragma once

#include <string>

namespace table {

/// Tells the player why a table did not load. A load is retried every frame, so the same failure
/// is not told twice in a row.
class FailureNotice {
 public:
  void show(const std::string& failure);
  void forget() { m_shown.clear(); }

 private:
  std::string m_shown;
};

}  // namespace table
