#pragma once

#include "engine/Node.h"
#include "engine/draw/Paint.h"
#include "engine/draw/Picture.h"
#include "engine/draw/Renderer.h"

namespace engine {

/// A node that shows a picture. It has the picture's size, and its anchor in the middle.
class Sprite : public Node {
 public:
  static Sprite* create(Picture picture = {}) { return make<Sprite>(std::move(picture)); }
  static Sprite* create(std::string_view file) { return create(Picture::load(file)); }

  explicit Sprite(Picture picture = {});

  const Picture& picture() const { return m_picture; }
  void setPicture(Picture picture);
  void setPicture(std::string_view file) { setPicture(Picture::load(file)); }

  /// Mirrors the picture in its place, and not the children.
  void setFlippedX(bool flipped) {
    m_flippedX = flipped;
    refit();
  }
  void setFlippedY(bool flipped) {
    m_flippedY = flipped;
    refit();
  }
  void setBlend(Blend blend) { m_blend = blend; }

 protected:
  void draw(Renderer& renderer, const Paint& paint) override;
  void onResized() override { refit(); }

 private:
  /// Gives the form the picture's box, mirrored as it is.
  void refit();

  Renderer::QuadForm m_form;
  Blend m_blend = Blend::Normal;
  bool m_flippedX = false;
  bool m_flippedY = false;
  Picture m_picture;
};

}  // namespace engine
