#pragma once

#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Stack.h"

namespace engine {

/// A scrolling view that keeps its rows one after the other.
class ListView : public ScrollView {
 public:
  void setDirection(Direction direction) override;
  /// `align` is 0 for rows at the left or top, 1 for rows at the right or bottom.
  void setSpacing(float gap, float padding, float align);

  size_t rowCount() { return content().children().size(); }
  /// Null beyond the last row.
  Widget* row(size_t index);
  void append(Widget* row) { content().addChild(row, 0); }
  void removeRow(size_t index);
  /// Also returns to the start.
  void clear();

  /// Takes the widget out of its parent and keeps it as the model of `appendFromTemplate`.
  void setRowTemplate(Widget* row);
  /// Null without a template.
  Widget* appendFromTemplate();

 protected:
  Widget* copy() const override { return make<ListView>(*this); }
  Panel* makeContent() override { return Stack::create(fittedArrangement()); }
  void onResized() override;

 private:
  Arrangement fittedArrangement() const;
  void rearrange();

  Arrangement m_spacing;
  Ref<Widget> m_rowTemplate;
};

}  // namespace engine
