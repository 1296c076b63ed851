#pragma once

#include "Classes/screens/story/StoryRules.h"
#include "Classes/ui/guide/UIBaseGuideLayer.h"

/// The map of the story's chapters, with the chest that pays coins for the player's stars.
class SelGuankaLayer : public UIBaseGuideLayer {
 public:
  static SelGuankaLayer* create() { return engine::create<SelGuankaLayer>(); }
  bool init();

 private:
  void markChapter(int chapter, const StoryRules::ChapterProgress& progress);
  void updateInfo();
  void openChest();

  int m_chestCoins = 0;
};
