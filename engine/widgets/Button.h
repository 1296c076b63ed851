#pragma once

#include "engine/draw/TextBlock.h"
#include "engine/widgets/ImageView.h"

namespace engine {

/// A picture with an optional title that gives way under the finger. It starts touchable.
class Button : public ImageView {
 public:
  static Button* create(std::string_view file = {});

  Button() { setTouchable(true); }

  /// Shown in place of a darkened picture while the button is pressed.
  void setPressedPicture(Picture picture) { m_pressedPicture = std::move(picture); }
  const std::string& text() const { return m_title.text(); }
  void setText(std::string_view text) { m_title.setText(text); }
  void setTextStyle(const TextStyle& style) { m_title.setStyle(style); }
  void setTextColor(Color color) { m_textColor = color; }
  void renderLettersAhead(std::string_view others) const override { m_title.renderAhead(others); }

 protected:
  Widget* copy() const override { return make<Button>(*this); }
  void drawWithChildren(Renderer& renderer, const Paint& paint) override;
  void draw(Renderer& renderer, const Paint& paint) override;

 private:
  void drawTitle(Renderer& renderer, Paint paint) const;

  Picture m_pressedPicture;
  TextBlock m_title;
  Color m_textColor;
};

}  // namespace engine
