/*
 * Turns grades and table rows into pictures, stars and coloured text, and binds numbered widgets
 * to a servant's slots. A piece's row leads to its grade, and the grade to a rank, which picks the
 * frame, and a count of stars. `SlotStrip` must be attached first, since `makeSelectable` and
 * `show` work on the pairs that `attach` collected.
 */
#include "Classes/screens/equipment/EquipmentLook.h"

#include <fmt/format.h>

#include "Classes/screens/equipment/EquipmentRules.h"
#include "Classes/ui/kit/Texts.h"
#include "cscommon/tables/ItemTables.h"

using namespace engine;

namespace EquipmentLook {
namespace {

constexpr std::string_view kFrames[] = {"cocosui/tt_zbk01.png", "cocosui/tt_zbk02.png",
                                        "cocosui/tt_zbk03.png", "cocosui/tt_zbk04.png",
                                        "cocosui/tt_zbk05.png"};
constexpr std::string_view kStars[] = {"dyimg_star1", "dyimg_star2", "dyimg_star3"};
constexpr int kNoStep = 0;

}  // namespace

const ServantLook::Rank* showGrade(const Layout& frame, int grade) {
  const ServantLook::Grade* look = ServantLook::grade(grade);
  if (!look) return nullptr;
  // A root that is no image keeps its look, but its stars are still set below.
  if (auto* image = dynamic_cast<ImageView*>(&frame.root())) image->load(kFrames[look->rank]);
  // Sets all three stars each time, so that none stays from an earlier grade: with 2 stars, the
  // first two show and the third is hidden.
  for (size_t star = 0; star < std::size(kStars); ++star) {
    frame.setVisible(kStars[star], star < look->stars);
  }
  return ServantLook::rank(look->rank);
}

const ServantLook::Rank* showGradeOfRow(const Layout& frame, int row) {
  const EquiptrainElement& forge = EquiptrainTable::instance()->getEquiptrainElement(row);
  return forge.valid ? showGrade(frame, forge.ForgeLv) : nullptr;
}

void showClass(Label& label, int grade) {
  const ServantLook::Grade* look = ServantLook::grade(grade);
  if (!look) return;
  const ServantLook::Rank& rank = *ServantLook::rank(look->rank);
  const int step = HeroLevelTable::instance()->getHeroLevelElement(grade).ClassNumber;
  // A step of 0 leaves the bare rank name; a step of 1 appends "+1".
  label.setText(uiText(rank.colorKey) + (step > kNoStep ? fmt::format("+{}", step) : ""));
  label.setColor(rank.qualityColor);
}

}  // namespace EquipmentLook

void SlotStrip::attach(const Layout& layout, std::string_view iconFormat,
                       std::string_view frameFormat, int count) {
  m_pairs.clear();
  // Widget names count from 1 and pairs from 0, so the widget numbered 1 serves slot 0.
  for (int n = 1; n <= count; ++n) {
    m_pairs.push_back({&layout.image(fmt::format(fmt::runtime(iconFormat), n)),
                       layout.within(fmt::format(fmt::runtime(frameFormat), n))});
  }
}

void SlotStrip::makeSelectable(std::function<void(int)> onSelect) {
  const auto shared = std::make_shared<std::function<void(int)>>(std::move(onSelect));
  // A strip may hold more pairs than there are slots, as the workshop's seventh does; the extra
  // ones get no touch handler here.
  for (size_t slot = 0; slot < std::min<size_t>(m_pairs.size(), EquipmentRules::kSlotCount);
       ++slot) {
    ImageView& icon = *m_pairs[slot].icon;
    icon.setTouchable(true);
    icon.setUserData(static_cast<int>(slot));
    icon.onTap([shared, &icon] { (*shared)(icon.userData()); });
  }
}

void SlotStrip::show(const Servant& servant) {
  const size_t shown = std::min(m_pairs.size(), servant.Equipment.size());
  for (size_t slot = 0; slot < shown; ++slot) {
    // The picture follows from the servant's type and the slot, while the frame follows from the
    // piece's own row.
    const int item = EquipmentRules::slotItem(servant.IdType, static_cast<int>(slot));
    m_pairs[slot].icon->load(ItemTable::instance()->getItemElement(item).RESOURCES);
    EquipmentLook::showGradeOfRow(m_pairs[slot].frame, servant.Equipment[slot].IdType);
  }
}
