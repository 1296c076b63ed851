#pragma once

#include "Classes/ui/kit/LayoutLayer.h"
#include "cscommon/protocol/Replies.h"

class PlayerBattle;

/// A ladder fight against an opponent's stored line-up, begun at once; then the victory or the
/// defeat, and back to the ladder.
class CompetitiveLayer : public LayoutLayer {
 public:
  static CompetitiveLayer* create(SCCompetitivePlayerInfoWraper& opponent) {
    return engine::create<CompetitiveLayer>(opponent);
  }
  bool init(SCCompetitivePlayerInfoWraper& opponent);

 private:
  void finish(bool won);
  void showResult(bool won);

  int m_defender = 0;
  PlayerBattle* m_battle = nullptr;
  bool m_fighting = false;
};
