#pragma once

#include "engine/widgets/ProgressBar.h"

namespace engine {

/// A bar with a knob at the end of its filling. When touchable, the finger sets its percentage.
class Slider : public ProgressBar {
 public:
  Slider() = default;
  Slider(const Slider& other) : ProgressBar(other), m_knob(other.m_knob) {}

  void setKnobPicture(Picture picture) { m_knob = std::move(picture); }
  /// Hears of the user's changes only.
  void onChange(std::function<void(float percent)> handler) { m_onChange = std::move(handler); }

 protected:
  Widget* copy() const override { return make<Slider>(*this); }
  void draw(Renderer& renderer, const Paint& paint) override;
  void react(TouchPhase phase) override;

 private:
  Picture m_knob;
  std::function<void(float)> m_onChange;
};

}  // namespace engine
