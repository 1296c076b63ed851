#pragma once

#include <map>
#include <vector>

#include "Classes/screens/equipment/EquipmentWorkshop.h"

/// Forges a servant's piece to the next grade: it shows the growth of the stat kinds now and then,
/// and the coins and materials that it takes.
class EquipmentForgeLayer : public EquipmentWorkshop {
 public:
  static constexpr size_t kMaterialPairs = 4;

  static EquipmentForgeLayer* create(int servantPackIndex) {
    return engine::create<EquipmentForgeLayer>(servantPackIndex);
  }
  bool init(int servantPackIndex);

  /// "dylab_propertity" names the kind at that place of the offered ones.
  void showSelectedForgeProperty(size_t index);
  static double switchTwoPoint(double value) { return EquipmentRules::switchTwoPoint(value); }

 private:
  void showEquipmentInfomation(const Piece& piece) override;
  void showMaterials(const Forge& row);
  void menuForgeEvent();
  /// Shows where the material of that image is found.
  void menuAddMaterialEvent(const engine::Widget& material);
  void menuTurnLeftEvent();
  void menuTurnRightEvent();
  void onAnswered(Answer) override { redraw(); }

  std::vector<const StatKind*> m_kinds;
  size_t m_kindIndex = 0;
};
