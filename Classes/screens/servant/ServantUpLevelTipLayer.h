#pragma once

#include "Classes/ui/kit/LayoutLayer.h"

class ServantUpLevelUILayer;

/// What a feed gave the target: its experience, and after a level-up the rise of life and attack.
class ServantUpLevelTipLayer : public LayoutLayer {
 public:
  enum class Mode { LevelUp = 0, Experience = 1 };

  /// `lifeBefore` and `attackBefore` are the target's values before the feed.
  static ServantUpLevelTipLayer* create(int target, Mode mode, const ServantUpLevelUILayer& owner,
                                        int lifeBefore, int attackBefore) {
    return engine::create<ServantUpLevelTipLayer>(target, mode, owner, lifeBefore, attackBefore);
  }
  bool init(int target, Mode mode, const ServantUpLevelUILayer& owner, int lifeBefore,
            int attackBefore);

  /// Until its button is pressed.
  bool bIsOpen() const { return m_open; }

 private:
  bool m_open = true;
};
