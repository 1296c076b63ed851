#pragma once

#include "Classes/ui/kit/Layout.h"

/// What a row of a sale picker stands for.
enum class ConditionType { Tone = 0, LowestLevel = 1, HighestLevel = 2, Prompt = 3, Blank = 4 };

/// One row of a sale picker: a grade's colour, a level, the prompt or nothing, and the value it
/// sets the condition to. The chosen row is drawn larger and green.
class ConditionItem : public engine::Panel {
 public:
  static ConditionItem* create(ConditionType type, int value) {
    auto* item = engine::make<ConditionItem>(type, value);
    return item->init() ? item : nullptr;
  }
  ConditionItem(ConditionType type, int value) : m_type(type), m_value(value) {}
  bool init();

  /// Writes the row's text.
  void creatItem();
  void setSelcet(bool selected);
  engine::Label& getCondition() const { return m_layout.label("dylab_condition"); }
  int getLevel() const { return m_value; }
  ConditionType type() const { return m_type; }

 private:
  ConditionType m_type;
  int m_value;
  Layout m_layout;
  engine::Color m_color;
};
