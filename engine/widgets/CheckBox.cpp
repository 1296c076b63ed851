/*
 * Draws the mark centred over the picture and flips it when a touch ends.
 */
#include "engine/widgets/CheckBox.h"

#include "engine/draw/Renderer.h"

namespace engine {

void CheckBox::draw(Renderer& renderer, const Paint& paint) {
  ImageView::draw(renderer, paint);
  if (!m_checked || !m_mark) return;
  renderer.drawPicture(m_mark, {bounds().center() - m_mark.size().center(), m_mark.size()}, paint);
}

void CheckBox::react(TouchPhase phase) {
  if (phase != TouchPhase::Ended) return;
  m_checked = !m_checked;
  // Called through a copy, so the handler may replace `m_onChange`.
  if (const auto handler = m_onChange) handler(m_checked);
}

}  // namespace engine
