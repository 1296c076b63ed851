/*
 * Builds a picker row as a panel around its layout, picks the text by type, and restyles it when
 * it is chosen or let go.
 */
#include "Classes/screens/servant/ConditionItem.h"

#include "Classes/screens/servant/ServantSale.h"
#include "Classes/ui/kit/Texts.h"

using namespace engine;

namespace {

constexpr float kChosenScale = 1.5f;
constexpr Color kChosen{0, 255, 0};

}  // namespace

bool ConditionItem::init() {
  m_layout = Layout::load("cocosui/condition_Itm.json");
  addChild(&m_layout.root());
  setSize(m_layout.root().size());
  // The layout's own colour is kept before any selection, since setSelcet() paints over it and
  // needs it back when the row is let go.
  m_color = getCondition().color();
  creatItem();
  return true;
}

void ConditionItem::creatItem() {
  switch (m_type) {
    case ConditionType::Tone: return getCondition().setText(ServantSale::toneName(m_value));
    case ConditionType::LowestLevel:
    case ConditionType::HighestLevel: return getCondition().setText(std::to_string(m_value));
    case ConditionType::Prompt: return getCondition().setText(uiText("qing_xuan_ze"));
    case ConditionType::Blank: return getCondition().setText("");
  }
}

void ConditionItem::setSelcet(bool selected) {
  getCondition().setScale(selected ? kChosenScale : 1);
  getCondition().setColor(selected ? kChosen : m_color);
}
