/*
 * Lays out rows in a `Stack` that serves as the scrolled content. Changes of direction, spacing or
 * size go through `rearrange`, which works out the arrangement afresh.
 */
#include "engine/widgets/ListView.h"

namespace engine {

void ListView::setDirection(Direction direction) {
  // Must come first, since `fittedArrangement` reads the direction.
  ScrollView::setDirection(direction);
  rearrange();
}

void ListView::setSpacing(float gap, float padding, float align) {
  m_spacing = {.gap = gap, .padding = padding, .align = align};
  rearrange();
}

Widget* ListView::row(size_t index) {
  // Also null for a child that is not a `Widget`.
  return index < rowCount() ? dynamic_cast<Widget*>(content().children()[index].get()) : nullptr;
}

void ListView::removeRow(size_t index) {
  if (Widget* removed = row(index)) removed->removeFromParent();
}

void ListView::clear() {
  content().removeAllChildren();
  jumpToPercent(0);
}

void ListView::setRowTemplate(Widget* row) {
  // Held before it leaves its parent, which may own the last other reference.
  m_rowTemplate = row;
  if (row) row->removeFromParent();
}

Widget* ListView::appendFromTemplate() {
  Widget* row = m_rowTemplate ? m_rowTemplate->clone() : nullptr;
  append(row);
  return row;
}

void ListView::onResized() {
  rearrange();
  ScrollView::onResized();
}

Arrangement ListView::fittedArrangement() const {
  Arrangement arrangement = m_spacing;
  const bool vertical = direction() == Direction::Vertical;
  arrangement.kind = vertical ? Arrangement::Kind::Column : Arrangement::Kind::Row;
  arrangement.size = vertical ? Size{size().width, 0} : Size{0, size().height};
  return arrangement;
}

void ListView::rearrange() {
  // Nothing is lost while there is no content: `makeContent` uses the same arrangement.
  if (auto* rows = dynamic_cast<Stack*>(existingContent()))
    rows->setArrangement(fittedArrangement());
}

}  // namespace engine
