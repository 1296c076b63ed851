#pragma once

#include "Classes/screens/servant/HeroPropertyLayer.h"
#include "Classes/screens/servant/HeroUpLvItem.h"

/// A head cell that selects its servant in the attribute hub when it is tapped.
class HeroPropertyItem : public HeroUpLvItem {
 public:
  static HeroPropertyItem* create(const servantInfo& entry) {
    return engine::create<HeroPropertyItem>(entry);
  }

  void initHeroImage(engine::Weak<HeroPropertyLayer> owner, size_t indexInList) {
    m_layout.onTap("dyimg_head", [this, owner, indexInList] {
      setSelected(true);
      if (owner) owner->setSelectIndex(indexInList);
    });
  }
};
