#pragma once

#include <optional>
#include <string_view>

#include "Classes/ui/root/TipBanner.h"
#include "engine/Layer.h"

/// The overlay that owns the back key, the tip banner and the level-up panel.
class QuitLayer : public engine::Layer {
 public:
  static QuitLayer* create() { return engine::create<QuitLayer>(); }
  bool init();

  /// A second tip within the two seconds replaces the first and starts them again. The banner
  /// stands below the floating lines, so that neither hides the other.
  void showTips(std::string_view text);
  void hideTips();
  /// Does nothing while the panel is up already.
  void showUpLevelTips();

  /// A listener for a `UITipLayer` that asks whether to quit.
  static void notifyQuitEvent(engine::Node* sender);

  /// Leaves the decision to the channel SDK.
  bool onBackKey() override;

 private:
  /// A new banner for each tip, so that a tip shown again is a new one.
  std::optional<TipBanner> m_banner;
  engine::Weak<engine::Node> m_levelUpPanel;
};
