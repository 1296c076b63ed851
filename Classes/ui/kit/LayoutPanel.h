#pragma once

#include <string_view>

#include "Classes/ui/kit/Layout.h"
#include "engine/widgets/Panel.h"

/// The base of a list's row or a grid's cell whose look is a layout file.
class LayoutPanel : public engine::Panel {
 protected:
  /// Loads the file into `m_layout` and takes the size of its root, which stands at (0, 0).
  void loadLayout(std::string_view file) {
    m_layout = Layout::load(file);
    setSize(m_layout.root().size());
    addChild(&m_layout.root());
  }

  Layout m_layout;
};
