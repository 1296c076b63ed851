#pragma once

#include "Classes/ui/kit/LayoutPanel.h"

/// A section's row in the checkpoint list. It is grey until it can be played, and shows its buttons
/// while it is both playable and selected.
class CheckPointItem : public LayoutPanel {
 public:
  static CheckPointItem* create(int checkpointId) {
    return engine::create<CheckPointItem>(checkpointId);
  }
  bool init(int checkpointId);

  engine::Widget& background() const { return m_layout.get("dyimg_bg"); }
  /// The challenge button and the sweep button.
  engine::Widget& getTiaoZhanBt() const { return m_layout.get("dybtn_tiaozhan"); }
  engine::Widget& getSaoDangBt() const { return m_layout.get("dybtn_saodang"); }

  void setChallengeState(bool playable);
  void setSelectedState(bool selected);

 private:
  bool m_playable = false;
};
