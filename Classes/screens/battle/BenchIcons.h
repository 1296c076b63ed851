#pragma once

#include <vector>

#include "Classes/ui/kit/Layout.h"
#include "cscommon/battle/BattleLogic.h"

/// The small heads of both sides' substitutes. A head blinks and goes when its fighter enters.
class BenchIcons {
 public:
  void fill(const Layout& field, const BattleLogic& logic);
  void refresh(const BattleLogic& logic);

 private:
  struct Icon {
    engine::Node* node;
    /// Its record's place in `BattleState::bench`.
    int index;
  };

  void fillSide(const Layout& field, char side, const BattleLogic::Bench& bench,
                const BattleLogic& logic);

  std::vector<Icon> m_icons;
};
