#pragma once

#include <string>
#include <vector>

#include "Classes/screens/arena/ArenaExchange.h"
#include "Classes/ui/kit/LayoutLayer.h"

/// The ley-line arena: a platform for each row of the arena table, of which the player holds at
/// most one for a while. Challenging a platform leads to the challenge screen once its report has
/// come; the arena score buys the platforms' items.
class PrepareArenaLayerNew : public LayoutLayer {
 public:
  /// 0 selects the held platform, if any, and the first otherwise.
  static PrepareArenaLayerNew* create(int platform) {
    return engine::create<PrepareArenaLayerNew>(platform);
  }
  virtual bool init(int platform);

 private:
  void buildPlatforms();
  void select(int platform);
  void showPlatformLabels();
  void showExchangeLine();

  void refresh(float seconds);
  void countDownCooldowns(float seconds);
  void placeHoldMarker();
  void showInformation();
  void showHold();
  void takeReport();

  void challenge();
  void sendChallenge();
  void buyChallenge();

  std::vector<engine::Widget*> m_panels;
  int m_requested = 0;
  int m_selected;
  std::vector<float> m_cooldowns;
  bool m_challengeSent = false;
  int m_challengeRequest = 0;
  int m_heldShown = -1;
  int m_checkOut = 0;
  std::string m_buttonTitle;
  ArenaExchange m_exchange;
};
