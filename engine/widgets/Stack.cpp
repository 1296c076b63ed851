/*
 * Lays the children out anew whenever they, the stack's size or the arrangement change. arrange()
 * picks the children that take room and hands them to the line or grid layout, which measures
 * them, lets enclose() set the stack's size and learns what room is left over. place() then turns
 * distances from the padded top left corner into positions.
 */
#include "engine/widgets/Stack.h"

#include <algorithm>
#include <utility>

namespace engine {
namespace {

bool takesRoom(Node* node) {
  const auto* widget = dynamic_cast<Widget*>(node);
  return !widget || widget->isEnabled();
}

Size largestOf(const std::vector<Node*>& items) {
  Size largest;
  for (const Node* item : items) {
    const Size size = item->frame().size;
    largest = {std::max(largest.width, size.width), std::max(largest.height, size.height)};
  }
  return largest;
}

}  // namespace

Stack* Stack::create(const Arrangement& arrangement) {
  Stack* stack = make<Stack>();
  stack->setArrangement(arrangement);
  return stack;
}

void Stack::setArrangement(const Arrangement& arrangement) {
  m_arrangement = arrangement;
  arrange();
}

void Stack::arrange() {
  // enclose() sets the size, which can lead back here through onResized(); the flag ends that
  // loop.
  if (std::exchange(m_arranging, true)) return;
  std::vector<Node*> items;
  std::ranges::copy_if(children(), std::back_inserter(items), takesRoom);
  m_arrangement.kind == Arrangement::Kind::Grid ? arrangeGrid(items) : arrangeLine(items);
  m_arranging = false;
}

void Stack::arrangeLine(const std::vector<Node*>& items) {
  const bool isRow = m_arrangement.kind == Arrangement::Kind::Row;
  const auto along = isRow ? &Size::width : &Size::height;
  const auto across = isRow ? &Size::height : &Size::width;

  Size content = largestOf(items);
  // The loop below adds a gap after each item, one too many: three of 20 with gap 5 make -5 + 75 =
  // 70.
  content.*along = items.empty() ? 0 : -m_arrangement.gap;
  for (const Node* item : items) content.*along += item->frame().size.*along + m_arrangement.gap;
  // Negative when a fixed size is too small for the children.
  const Size spare = enclose(content);

  Size offset;
  offset.*along = spare.*along * m_arrangement.justify;
  for (Node* item : items) {
    const Size size = item->frame().size;
    offset.*across = (content.*across + spare.*across - size.*across) * m_arrangement.align;
    place(*item, offset.width, offset.height);
    offset.*along += size.*along + m_arrangement.gap;
  }
}

void Stack::arrangeGrid(const std::vector<Node*>& items) {
  const float gap = m_arrangement.gap;
  const int count = static_cast<int>(items.size());
  const int columns = std::max(m_arrangement.columns, 1);
  // Rounds up: 7 children in 3 columns need (7 + 2) / 3 = 3 rows.
  const int rows = (count + columns - 1) / columns;
  const Size cell = orElse(m_arrangement.cell, largestOf(items));
  const Size pitch{cell.width + gap, cell.height + gap};
  // Without children the height would be minus one gap, hence the lower bound.
  const Size spare =
      enclose({columns * pitch.width - gap, std::max(rows * pitch.height - gap, 0.0f)});

  for (int i = 0; i < count; ++i) {
    const Size size = items[i]->frame().size;
    const int row = i / columns;
    const float left = spare.width * m_arrangement.justify + (i % columns) * pitch.width;
    place(*items[i], left + (cell.width - size.width) * m_arrangement.align,
          row * pitch.height + (cell.height - size.height) / 2);
  }
}

Size Stack::enclose(Size content) {
  const float border = 2 * m_arrangement.padding;
  const Size needed{content.width + border, content.height + border};
  setSize(orElse(m_arrangement.size, needed));
  // Content of 100 with padding 10 needs 120; a fixed 200 leaves 80.
  return {size().width - needed.width, size().height - needed.height};
}

void Stack::place(Node& item, float fromLeft, float fromTop) const {
  const Rect frame = item.frame();
  const Vec2 corner{bounds().left() + m_arrangement.padding + fromLeft,
                    bounds().top() - m_arrangement.padding - fromTop - frame.size.height};
  // Moving by the difference between the corners works whatever the child's anchor.
  item.setPosition(item.position() + corner - frame.origin);
}

}  // namespace engine
