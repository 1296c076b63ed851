/*
 * Places a servant's figure on a formation slot and highlights the slot, through images that
 * belong to the layout and have to outlive the panel.
 */
#include "Classes/screens/servant/LineUpPanel.h"

#include <utility>

using namespace engine;

namespace {

constexpr float kSelectedScale = 1.2f;
constexpr Color kSelectedColor{0, 255, 0};

}  // namespace

bool LineUpPanel::init(const Layout& layout, std::string_view slotImageName,
                       std::string_view touchIconName) {
  m_slotImage = &layout.image(slotImageName);
  m_touchIcon = &layout.image(touchIconName);
  // Read before any highlight, so that setSelectState(false) can restore it.
  m_restingColor = m_slotImage->color();
  return true;
}

void LineUpPanel::addHeroServant(selectArmatureInfo servant) {
  m_servant = std::move(servant);
  // A servant without a model still occupies the slot; only the placing is skipped.
  if (!m_servant.armature) return;
  m_servant.armature->setPosition(toLocal(m_slotImage->worldPosition()));
  m_servant.armature->setZ(m_touchIcon->z());
}

// Leaves a default record behind, so getIsHaveServant() turns false at once.
selectArmatureInfo LineUpPanel::removeHeroServant() { return std::exchange(m_servant, {}); }

void LineUpPanel::setSelectState(bool selected) {
  m_selected = selected;
  m_slotImage->setScale(selected ? kSelectedScale : 1);
  m_slotImage->setColor(selected ? kSelectedColor : m_restingColor);
}
