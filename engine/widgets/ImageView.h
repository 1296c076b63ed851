#pragma once

#include <string>
#include <string_view>

#include "engine/draw/Picture.h"
#include "engine/widgets/Widget.h"

namespace engine {

/// A widget that shows one picture. It takes each picture's size until it is given one of its own.
class ImageView : public Widget {
 public:
  static ImageView* create(std::string_view file = {});

  /// An empty name shows nothing.
  void load(std::string_view file);
  /// The file last loaded.
  const std::string& file() const { return m_file; }
  void setPicture(Picture picture);
  /// Shown in place of a greyed picture while the widget is not bright.
  void setDimPicture(Picture picture) { m_dimPicture = std::move(picture); }
  void setSlice(Insets slice) { m_slice = slice; }
  /// Stretches this picture and all later ones to the size.
  void setFixedSize(Size size);
  /// Mirrors the picture, not the children.
  void setFlippedX(bool flipped) { m_flippedX = flipped; }

 protected:
  Widget* copy() const override { return make<ImageView>(*this); }
  void draw(Renderer& renderer, const Paint& paint) override;
  void drawInBox(Renderer& renderer, const Picture& picture, Paint paint) const;

 private:
  std::string m_file;
  Picture m_picture;
  Picture m_dimPicture;
  Insets m_slice;
  bool m_fixedSize = false;
  bool m_flippedX = false;
};

}  // namespace engine
