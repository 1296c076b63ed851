/*
 * Turns a touch into a percentage and the percentage into the knob's place; setPercent() clamps,
 * so a finger past either end leaves the knob's centre at that end.
 */
#include "engine/widgets/Slider.h"

#include "engine/draw/Renderer.h"

namespace engine {

void Slider::draw(Renderer& renderer, const Paint& paint) {
  ProgressBar::draw(renderer, paint);
  if (!m_knob) return;
  const Vec2 end = bounds().origin + size().at({percent() / 100, 0.5f});
  renderer.drawPicture(m_knob, {end - m_knob.size().center(), m_knob.size()}, paint);
}

void Slider::react(TouchPhase phase) {
  if (phase != TouchPhase::Began && phase != TouchPhase::Moved) return;
  // A touch 50 from the left of 200 gives 25.
  setPercent((toLocal(touch().position).x - bounds().left()) / size().width * 100);
  if (const auto handler = m_onChange) handler(percent());
}

}  // namespace engine
