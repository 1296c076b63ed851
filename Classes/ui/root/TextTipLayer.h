#pragma once

#include <deque>
#include <string>
#include <vector>

#include "Classes/ui/root/TipBanner.h"
#include "engine/Layer.h"

/// Lines that pop up one after the other, push the older ones upwards and vanish by themselves.
/// They stand in the middle of the stage, clear of the buttons along a page's or a window's foot.
class TextTipLayer : public engine::Layer {
 public:
  static TextTipLayer* create() { return engine::make<TextTipLayer>(); }
  TextTipLayer() { setName("TextTipLayer"); }

  void push_back(const std::vector<std::string>& lines);
  /// Clears the screen. Lines not yet shown wait for the next `push_back`.
  void hideTextTips();

 private:
  void showText();
  void setShowPos();
  void removeOldest();

  std::deque<std::string> m_pending;
  /// The newest first.
  std::deque<TipBanner> m_shown;
};
