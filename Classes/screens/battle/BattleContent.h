#pragma once

#include <string>
#include <vector>

#include "Classes/screens/battle/ActionPlan.h"
#include "Classes/ui/kit/UIUtil.h"
#include "cscommon/battle/BattleState.h"
#include "engine/Preload.h"

/// What a battle may show beyond its layout and the figures that open it, as its state and the
/// tables tell: the substitutes' figures, and the effects of every fighter's skills with the icons
/// and looks of the states that they begin. Each is named once, in the order it is first met.
struct BattleContent {
  struct Effect {
    EffectKind kind{};
    std::string name;

    friend bool operator==(const Effect&, const Effect&) = default;
  };

  std::vector<std::string> substituteArmatures;
  std::vector<Effect> effects;
  std::vector<std::string> stateIcons;
  std::vector<MyShaderType> stateLooks;
};

BattleContent battleContent(const BattleState& state);

/// Loads it all, with the fonts of the numbers and words that rise from the figures, and returns
/// what keeps it loaded. The fonts, whose pictures are the largest, come first, so that they find
/// room on a page.
std::vector<engine::Preload::Held> preloadContent(const BattleContent& content);
