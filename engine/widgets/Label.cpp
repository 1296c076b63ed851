/*
 * Keeps the widget's size in step with its text: changes to text, style or width limit end in
 * `measure`, whose scale `draw` then applies.
 */
#include "engine/widgets/Label.h"

#include "engine/draw/Paint.h"

namespace engine {

Label* Label::create(std::string_view text, const TextStyle& style) {
  Label* label = make<Label>();
  label->m_block.setText(text);
  label->setStyle(style);
  return label;
}

void Label::setText(std::string_view text) {
  if (text == m_block.text()) return;
  m_block.setText(text);
  measure();
}

void Label::setStyle(const TextStyle& style) {
  m_block.setStyle(style);
  measure();
}

void Label::setMaxWidth(float width) {
  m_maxWidth = width;
  measure();
}

void Label::measure() {
  const Size natural = m_block.size();
  // A text 300 wide with a limit of 200 shrinks to two thirds, in height too. An empty text never
  // reaches the division.
  m_shrink = m_maxWidth > 0 && natural.width > m_maxWidth ? m_maxWidth / natural.width : 1;
  setSize({natural.width * m_shrink, natural.height * m_shrink});
}

void Label::draw(Renderer& renderer, const Paint& paint) {
  Paint look = paint;
  look.transform = paint.transform * Transform::placing(bounds().origin, {m_shrink, m_shrink}, 0);
  look.grey = paint.grey || !isBright();
  m_block.draw(renderer, {}, look);
}

}  // namespace engine
