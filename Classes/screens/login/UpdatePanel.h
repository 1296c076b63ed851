#pragma once

#include <atomic>
#include <string>

#include "Classes/framework/ThreadLock.h"
#include "Classes/net/UpdateListener.h"
#include "Classes/ui/kit/LayoutLayer.h"

/// Runs the resource update from the moment it is on the stage, shows its progress and keeps all
/// touches from what lies below. It closes when the update is over, and never leaves the stage
/// while the download worker runs.
class UpdatePanel : public LayoutLayer, private UpdateListener {
 public:
  using PackageHandler = std::function<void(const std::string& url)>;

  static UpdatePanel* create(PackageHandler onNewPackage) {
    return engine::create<UpdatePanel>(std::move(onNewPackage));
  }
  bool init(PackageHandler onNewPackage);

 protected:
  void onEnter() override;
  void onExit() override;

 private:
  void refresh();

  void setUpdateProgress(float percent) override { m_percent = percent; }
  void setUpdateLabel(const std::string& text) override;
  void updatedVersion() override { m_isOver = true; }
  void updatePackage(const std::string& url) override;

  PackageHandler m_onNewPackage;

  // Written by the download worker.
  std::atomic<float> m_percent = 0;
  std::atomic<bool> m_isOver = false;
  ThreadLock m_labelLock;
  std::string m_label = "Check update information";
};
