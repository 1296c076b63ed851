#pragma once

#include <string>

#include "Classes/ui/kit/LayoutLayer.h"

/// A small tip that names and describes a servant, an item, or a skill of the limited-time servant.
/// It opens from the widget pressed towards the middle of the screen, as a child of the page that
/// adds it and removes it again.
class DesriptionTips : public LayoutLayer {
 public:
  enum class ItemType { Servant = 0, Item = 1, Skill = 2 };
  struct Text {
    std::string name;
    std::string text;
  };

  static DesriptionTips* create(const engine::Widget& anchor, ItemType kind, int id) {
    return engine::create<DesriptionTips>(anchor, kind, id);
  }
  bool init(const engine::Widget& anchor, ItemType kind, int id);

  /// Empty texts for a row that the tables lack.
  static Text describe(ItemType kind, int id);
};
