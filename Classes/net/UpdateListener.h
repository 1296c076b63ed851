#pragma once

#include <string>

/// Whoever shows the resource update. All but `updatePackage` may be called from the download
/// worker, so they must only hand values over and never touch a node.
class UpdateListener {
 public:
  virtual ~UpdateListener() = default;

  /// From 0.1 to 100.
  virtual void setUpdateProgress(float percent) = 0;
  virtual void setUpdateLabel(const std::string& text) = 0;
  /// The update is over, whether or not every file arrived.
  virtual void updatedVersion() = 0;
  /// A new application package exists; no resource update follows.
  virtual void updatePackage(const std::string& url) = 0;
};
