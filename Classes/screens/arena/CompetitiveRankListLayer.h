#pragma once

#include <vector>

#include "Classes/screens/arena/CompetitiveRankElement.h"
#include "Classes/ui/kit/LayoutLayer.h"

/// The ladder: the places around the player's, the ones within reach to be challenged, the score
/// that the place earns on a timer, and the card of any player in the list.
class CompetitiveRankListLayer : public LayoutLayer {
 public:
  static CompetitiveRankListLayer* create() { return engine::create<CompetitiveRankListLayer>(); }
  bool init();

 private:
  void showFigure();
  void showList(const std::vector<SCRankInfoWraper>& entries);
  void showCard(const SCArenaPlayerInfoWraper& info);
  void hideCard();
  Layout createHeadItem(int slot, const PBPlayerServantCoreWraper& servant) const;

  void update();
  void updateTime();
  void challenge(uint32_t playerId);
  void lookUp(uint32_t playerId);
  void askAgainIfLost();

  int m_listRequest = -1;
  int m_challengeLookUp = -1;
  uint32_t m_challenged = 0;
  /// The player whose card `m_playerSlot` looks up; 0 for a score grant.
  uint32_t m_cardPlayer = 0;
  /// A card's look-up or a score grant: one at a time.
  int m_playerSlot = -1;
  int m_ownRow = 0;
  int m_rowCount = 0;
  Layout m_blankRow;
  Layout m_blankCard;
  std::vector<CompetitiveRankElement> m_rows;
  std::vector<Layout> m_cards;
};
