#pragma once

#include <string>
#include <string_view>

#include "Classes/ui/kit/Layout.h"
#include "Classes/ui/servant/Roster.h"
#include "engine/armature/Armature.h"

/// A servant's figure on the formation screen, which owns the node.
struct selectArmatureInfo {
  int servantIndex = Roster::kNobody;
  std::string exportFile = {};
  /// Null for a servant whose type has no model.
  engine::Ref<engine::Armature> armature = {};
};

/// One of the ten slots of the formation screen, and who stands in it.
class LineUpPanel : public engine::Node {
 public:
  static LineUpPanel* create(const Layout& layout, std::string_view slotImageName,
                             std::string_view touchIconName) {
    return engine::create<LineUpPanel>(layout, slotImageName, touchIconName);
  }
  bool init(const Layout& layout, std::string_view slotImageName, std::string_view touchIconName);

  /// Stands the figure on this slot.
  void addHeroServant(selectArmatureInfo servant);
  /// Empties the slot. The figure stays where it is, for the caller to move or remove.
  selectArmatureInfo removeHeroServant();
  const selectArmatureInfo& getHeroArmature() const { return m_servant; }
  int getServantIndex() const { return m_servant.servantIndex; }
  void resetServantIndex() { m_servant.servantIndex = Roster::kNobody; }
  bool getIsHaveServant() const { return getServantIndex() != Roster::kNobody; }

  bool hitText(engine::Vec2 point) const { return m_slotImage->contains(point); }
  /// Lights the slot as the target of a drag.
  void setSelectState(bool selected);
  bool getSelectState() const { return m_selected; }

  void setLineUpIndex(int index) { m_lineUpIndex = index; }
  int getLineUpIndex() const { return m_lineUpIndex; }
  /// Where the servant is picked up.
  engine::ImageView* getImageIcon() const { return m_touchIcon; }

 private:
  engine::ImageView* m_slotImage = nullptr;
  engine::ImageView* m_touchIcon = nullptr;
  engine::Color m_restingColor;
  bool m_selected = false;
  int m_lineUpIndex = -1;
  selectArmatureInfo m_servant;
};
