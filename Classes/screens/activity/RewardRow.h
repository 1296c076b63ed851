#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Classes/screens/activity/ActivityRules.h"
#include "Classes/ui/kit/Layout.h"

/// A reward tier of an activity page, in a copy of the row "dypan_reward_item": the tier's items
/// and condition, and a take button while the tier can be taken, a stamp in its place once it has
/// been. A cover lies over a tier that is out of reach and says so when touched.
class RewardRow {
 public:
  RewardRow(Layout row, const Act02Element& tier);

  engine::Widget& root() const { return m_row.root(); }
  const Act02Element& tier() const { return m_tier; }

  /// The take button's handler.
  void onTake(std::function<void()> take) const;
  /// A tier that can be taken takes touches on its button, a taken one on its stamp, one out of
  /// reach on its cover.
  void show(TierState state) const;
  /// Neither the button, the stamp nor the cover takes touches.
  void freeze() const;

  /// The floating lines that announce a take: one for each item that the tier gives.
  std::vector<std::string> rewardTexts() const;
  /// Announces the tier's items and marks it taken.
  void announceAndMark() const;

 private:
  Layout m_row;
  Act02Element m_tier;
};
