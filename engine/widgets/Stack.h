#pragma once

#include "engine/widgets/Panel.h"

namespace engine {

/// How a `Stack` places its children.
struct Arrangement {
  enum class Kind { Row, Column, Grid };

  Kind kind = Kind::Row;
  float gap = 0;
  float padding = 0;
  /// Where a child stands across the direction: 0 at the left or top, 1 at the right or bottom.
  float align = 0.5f;
  /// The same for all children together along the direction, when there is room to spare.
  float justify = 0;
  int columns = 1;
  /// A grid's cell; 0 for the largest child's width or height.
  Size cell;
  /// The stack's size; 0 for a width or height that follows the children.
  Size size;
};

/// A panel that keeps its children in a row, a column or a grid, from the left and from the top.
/// A hidden child keeps its place; a disabled one gives it up.
class Stack : public Panel {
 public:
  static Stack* create(const Arrangement& arrangement);

  const Arrangement& arrangement() const { return m_arrangement; }
  void setArrangement(const Arrangement& arrangement);

 protected:
  Widget* copy() const override { return make<Stack>(*this); }
  void onChildrenChanged() override { arrange(); }
  void onResized() override { arrange(); }

 private:
  void arrange();
  void arrangeLine(const std::vector<Node*>& items);
  void arrangeGrid(const std::vector<Node*>& items);
  /// Takes the size for that much content and returns the room left over.
  Size enclose(Size content);
  void place(Node& item, float fromLeft, float fromTop) const;

  Arrangement m_arrangement;
  bool m_arranging = false;
};

}  // namespace engine
