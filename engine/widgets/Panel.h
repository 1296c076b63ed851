#pragma once

#include "engine/draw/Picture.h"
#include "engine/widgets/Widget.h"

namespace engine {

/// A box that holds other widgets, with an optional colour and picture behind them. Its anchor
/// starts at its lower left corner.
class Panel : public Widget {
 public:
  static Panel* create(Size size = {});

  Panel() { setAnchor({0, 0}); }

  void setFill(Color fill) { m_fill = fill; }
  void setBackground(Picture picture, Insets slice = {});
  bool clipsChildren() const override { return m_clips; }
  void setClipsChildren(bool clips) { m_clips = clips; }

 protected:
  Widget* copy() const override { return make<Panel>(*this); }
  void drawWithChildren(Renderer& renderer, const Paint& paint) override;
  /// What is drawn over the background, inside the clip.
  virtual void drawContent(Renderer& renderer, const Paint& paint);

 private:
  Color m_fill = kTransparent;
  Picture m_background;
  Insets m_slice;
  bool m_clips = false;
};

}  // namespace engine
