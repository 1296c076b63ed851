#pragma once

#include "engine/widgets/ImageView.h"

namespace engine {

/// Shows a share of its picture, over an optional track.
class ProgressBar : public ImageView {
 public:
  float percent() const { return m_percent; }
  /// Clamped to 0..100; not a number counts as 0.
  void setPercent(float percent);
  void setTrackPicture(Picture picture) { m_track = std::move(picture); }
  void setFillsFromRight(bool fromRight) { m_fromRight = fromRight; }

 protected:
  Widget* copy() const override { return make<ProgressBar>(*this); }
  void draw(Renderer& renderer, const Paint& paint) override;

 private:
  Picture m_track;
  float m_percent = 0;
  bool m_fromRight = false;
};

}  // namespace engine
