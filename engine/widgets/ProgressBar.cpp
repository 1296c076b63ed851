/*
 * Uncovers the picture instead of squeezing it: the whole of it is drawn, clipped to the share
 * that the percentage gives.
 */
#include "engine/widgets/ProgressBar.h"

#include <algorithm>

#include "engine/draw/Renderer.h"

namespace engine {

void ProgressBar::setPercent(float percent) {
  m_percent = percent > 0 ? std::min(percent, 100.0f) : 0;
}

void ProgressBar::draw(Renderer& renderer, const Paint& paint) {
  drawInBox(renderer, m_track, paint);
  if (m_percent == 0) return;
  Rect filled = bounds();
  filled.size.width *= m_percent / 100;
  // At 25 percent of 200, the clip is 50 wide and starts 150 from the left.
  if (m_fromRight) filled.origin.x = bounds().right() - filled.size.width;
  renderer.pushClip(filled, paint.transform);
  ImageView::draw(renderer, paint);
  renderer.popClip();
}

}  // namespace engine
