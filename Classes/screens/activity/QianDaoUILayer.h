#pragma once

#include <vector>

#include "Classes/screens/activity/GreetingBoard.h"

/// The month's calendar of sign-in gifts, and the free stamina of certain hours.
class QianDaoUILayer : public GreetingBoard {
 public:
  static QianDaoUILayer* create(Screens::OpenedBy opener) {
    return engine::create<QianDaoUILayer>(opener);
  }
  bool init(Screens::OpenedBy opener);

 protected:
  void onExit() override;

 private:
  void showDayReward();
  void showSignDay();
  void showDailyFechPhy();
  /// Null when the day to sign is not one of this month's.
  const Layout* signDayCell() const;

  void signIn();
  void celebrate();
  void collectStamina();

  std::vector<Layout> m_dayCells;
  /// Looked up before the cells come, which have a label of the same name.
  engine::Label* m_giftLabel = nullptr;
  engine::Ref<engine::Node> m_highlight;
};
