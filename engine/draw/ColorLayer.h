#pragma once

#include "engine/Layer.h"

namespace engine {

/// A layer filled with one colour. The colour's opacity is the fill's alone: it does not fade the
/// children, as the node's opacity does.
class ColorLayer : public Layer {
 public:
  static ColorLayer* create(Color fill, Size size = kStageSize) {
    return make<ColorLayer>(fill, size);
  }

  explicit ColorLayer(Color fill = kTransparent, Size size = kStageSize) : m_fill(fill) {
    setSize(size);
  }

  Color fill() const { return m_fill; }
  void setFill(Color fill) { m_fill = fill; }

 protected:
  void draw(Renderer& renderer, const Paint& paint) override;

 private:
  Color m_fill;
};

}  // namespace engine
