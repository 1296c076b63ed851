/*
 * Builds a tip in one pass: describe fetches the texts from the table that fits the kind, then the
 * box is filled and placed beside the widget it explains. The tip never removes itself; the page
 * that added it does.
 */
#include "Classes/screens/activity/DesriptionTips.h"

#include <array>

#include "Classes/screens/activity/ActivityRules.h"
#include "cscommon/tables/ItemTables.h"
#include "cscommon/tables/ServantTables.h"
#include "cscommon/tables/ShopTables.h"

namespace {

/// The limited-time servant is always the first row.
constexpr int kShownServant = 1;

}  // namespace

bool DesriptionTips::init(const engine::Widget& anchor, ItemType kind, int id) {
  loadLayout("cocosui/itemtip_1.json", TouchPriority::Dialog);
  const Text text = describe(kind, id);
  m_layout.setText("dylab_Name", text.name);
  m_layout.setText("dylab_Text", text.text);
  // A skill's tip has no name of its own: its text stands alone, without an empty heading.
  if (text.name.empty()) {
    for (const auto* part : {"dylab_Name", "dyimg_line"}) m_layout.get(part).setEnabled(false);
  }
  engine::Widget& box = m_layout.root();
  // The layout has to be loaded by now, because the corner depends on the size of the box.
  box.setPosition(ActivityRules::tipCorner(anchor.worldPosition(), box.size(), engine::kStageSize));
  return true;
}

// The texts are copied into strings, so the result does not depend on the table rows. What id
// means follows the kind: a row of the servant or item table, or a skill number from 1 to 3.
DesriptionTips::Text DesriptionTips::describe(ItemType kind, int id) {
  switch (kind) {
    case ItemType::Servant: {
      const HeroElement& hero = HeroTable::instance()->getHeroElement(id);
      return {std::string(hero.NAME), std::string(hero.TEXT)};
    }
    case ItemType::Item: {
      const ItemElement& item = ItemTable::instance()->getItemElement(id);
      return {std::string(item.NAME), std::string(item.TEXT)};
    }
    case ItemType::Skill: {
      const TimelimitElement& row = TimelimitTable::instance()->getTimelimitElement(kShownServant);
      const std::array texts{&row.TEXT1, &row.TEXT2, &row.TEXT3};
      // Skill 2 gives TEXT2. A number outside 1 to 3 gives an empty text instead of reading past
      // the array.
      return {"", std::string(id >= 1 && id <= std::ssize(texts) ? *texts[id - 1] : "")};
    }
  }
  return {};
}
