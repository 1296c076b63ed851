/*
 * Shows a picture in the widget's box, greyed or swapped for the dim one when not bright. Both
 * paths end in `drawInBox`, which applies mirroring and slicing.
 */
#include "engine/widgets/ImageView.h"

#include "engine/draw/Paint.h"
#include "engine/widgets/Skin.h"

namespace engine {

ImageView* ImageView::create(std::string_view file) {
  ImageView* image = make<ImageView>();
  image->load(file);
  return image;
}

void ImageView::load(std::string_view file) {
  setPicture(Picture::load(file));
  m_file = file;
}

void ImageView::setPicture(Picture picture) {
  m_picture = std::move(picture);
  // An empty picture leaves the size as it was.
  if (m_picture && !m_fixedSize) setSize(m_picture.size());
}

void ImageView::setFixedSize(Size size) {
  m_fixedSize = true;
  setSize(size);
}

void ImageView::draw(Renderer& renderer, const Paint& paint) {
  if (!isBright() && m_dimPicture) return drawInBox(renderer, m_dimPicture, paint);
  Paint look = paint;
  look.grey = paint.grey || !isBright();
  drawInBox(renderer, m_picture, look);
}

void ImageView::drawInBox(Renderer& renderer, const Picture& picture, Paint paint) const {
  if (m_flippedX) {
    // Mirrors about the box's middle: x becomes twice the centre less x, so in a box 100 wide 10
    // goes to 90.
    paint.transform = paint.transform * Transform{.a = -1, .tx = 2 * bounds().center().x};
  }
  drawSkin(renderer, picture, m_slice, bounds(), paint);
}

}  // namespace engine
