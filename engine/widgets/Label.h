#pragma once

#include <concepts>
#include <string>
#include <string_view>

#include "engine/draw/TextBlock.h"
#include "engine/widgets/Widget.h"

namespace engine {

/// A text in a TrueType font, a bitmap font or a digit strip. Its size is that of its text, right
/// as soon as the text is set, and its colour is that of the letters.
class Label : public Widget {
 public:
  static Label* create(std::string_view text, const TextStyle& style = {});

  const std::string& text() const { return m_block.text(); }
  void setText(std::string_view text);
  void setText(std::integral auto number) { setText(std::to_string(number)); }
  const TextStyle& style() const { return m_block.style(); }
  void setStyle(const TextStyle& style);
  /// A text that would be wider shrinks to this width. 0 for no limit.
  void setMaxWidth(float width);
  void renderLettersAhead(std::string_view others) const override { m_block.renderAhead(others); }

 protected:
  Widget* copy() const override { return make<Label>(*this); }
  void draw(Renderer& renderer, const Paint& paint) override;

 private:
  void measure();

  TextBlock m_block;
  float m_maxWidth = 0;
  float m_shrink = 1;
};

}  // namespace engine
