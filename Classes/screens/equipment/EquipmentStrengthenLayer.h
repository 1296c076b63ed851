#pragma once

#include "Classes/screens/equipment/EquipmentWorkshop.h"

/// Raises a servant's piece a level, for coins and one of two materials, at the chance that the
/// material gives; or to the top level of its grade at once.
class EquipmentStrengthenLayer : public EquipmentWorkshop {
 public:
  static EquipmentStrengthenLayer* create(int servantPackIndex) {
    return engine::create<EquipmentStrengthenLayer>(servantPackIndex);
  }
  bool init(int servantPackIndex);

  /// 0 for the piece's strengthening material, 1 for copies of the slot's item.
  int materialType() const { return m_materialType; }
  void updatefetchMsg(float elapsed) { fetchMsg(elapsed); }

 private:
  void showEquipmentInfomation(const Piece& piece) override;
  void showMaterials();
  /// Chooses the material whose image that is, whether or not there is enough of it.
  void menuShowMaterialInfoEvent(int type);
  void menuStrengthenEvent();
  void strengthenToTheTop();
  void pollAnswer() override { updatefetchMsg(0); }
  void onAnswered(Answer answer) override;
  void onClosed() override;

  engine::Armature* m_marker = nullptr;
  int m_materialType = EquipmentRules::kSlotCopies;
  /// The level of the piece when the strengthening went out.
  int m_levelBefore = 0;
};
