#pragma once

#include <vector>

#include "Classes/screens/story/MaterialSources.h"
#include "Classes/ui/kit/LayoutLayer.h"

/// Where a material is won: the material with how many the player holds, and a row for each
/// checkpoint and Dan level that drops it. A row that the player can play leads there.
class SelectMaterialForForgeLayer : public LayoutLayer {
 public:
  static SelectMaterialForForgeLayer* create(int materialId) {
    return engine::create<SelectMaterialForForgeLayer>(materialId);
  }
  bool init(int materialId);

 private:
  void showMaterialOrigin(int materialId);
  void createCheckpointItem(size_t index);
  void menuTurnToCheckointEvent(size_t index);

  int m_materialId = 0;
  std::vector<MaterialSources::Source> m_sources;
};
