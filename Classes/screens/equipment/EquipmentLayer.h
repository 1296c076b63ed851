#pragma once

#include <vector>

#include "Classes/screens/equipment/EquipmentLook.h"
#include "Classes/ui/guide/UIBaseGuideLayer.h"
#include "Classes/ui/servant/Roster.h"
#include "Classes/ui/widgets/PagedGrid.h"

class ModelStage;

/// The equipment hub: the player picks a servant and sees its figure, name, job, attack and six
/// pieces, and goes on to forge or strengthen them.
class EquipmentLayer : public UIBaseGuideLayer {
 public:
  static EquipmentLayer* create() { return engine::create<EquipmentLayer>(); }
  bool init();

  /// Draws the selected servant's slots again, and uncovers the hub; a screen opened from it calls
  /// this as it closes.
  void showEquipment();

  /// The family's servant first, then the higher class of grade, then the higher level. Strict.
  static bool cmp(const LogicServant& a, const LogicServant& b) {
    return Roster::highestClassFirst(a, b);
  }

 private:
  void showServant();
  void menuSelectServantEvent(size_t position);
  void upDateLeftArmation();

  void menuDuanZaoEvent();
  void menuForgetEvent();
  void switchToShop();
  void menuCloseEvent();
  void cover(engine::Node* screen);

  SlotStrip m_slots;
  PagedGrid m_grid;
  ModelStage* m_stage = nullptr;
  std::vector<ServantData> m_entries;
  size_t m_position = 0;
  int m_packIndex = Roster::kNobody;
};
