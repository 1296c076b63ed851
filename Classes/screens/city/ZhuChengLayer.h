#pragma once

#include "Classes/ui/guide/UIBaseGuideLayer.h"

/// The city lord's page: the player, the conditions for rising from the Dan level, this level and
/// the next with their family bonus and daily prize, the upgrade and the prize itself. It follows
/// the synced Dan level, so an upgrade shows once the server agrees.
class ZhuChengLayer : public UIBaseGuideLayer {
 public:
  static ZhuChengLayer* create() { return engine::create<ZhuChengLayer>(); }
  bool init();

 private:
  void showPlayer();
  void showConditions();
  void showDiamonds();
  void showLevels();
  void showLevel(int level, char suffix);
  void upgrade();
  void takePrize();

  int m_danLevel = 0;
};
