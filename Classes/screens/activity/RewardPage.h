#pragma once

#include <deque>
#include <vector>

#include "Classes/screens/activity/ActivityPage.h"
#include "Classes/screens/activity/RewardRow.h"

/// The base of the pages that list reward tiers: the activity's title and texts over a list that
/// builds three rows at first and three more each time it is pulled past its end.
class RewardPage : public ActivityPage {
 protected:
  void loadRewards(int type);
  /// Fills the list with the activity's tiers; `prepare` sets up each row as it is built.
  void listTiers(std::function<void(const RewardRow&)> prepare);

  const std::vector<Act02Element>& tiers() const { return m_tiers; }

 private:
  std::vector<Act02Element> m_tiers;
  Layout m_rowTemplate;
  /// The rows built so far.
  std::deque<RewardRow> m_rows;
};
