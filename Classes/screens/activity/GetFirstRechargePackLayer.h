#pragma once

#include <string>
#include <vector>

#include "Classes/screens/activity/ActivityPage.h"
#include "Classes/screens/activity/DesriptionTips.h"

/// One thing of the first top-up's pack as its page shows it.
struct SPackItem {
  enum class Kind { Item = 1, Servant = 2 };
  Kind kind = Kind::Item;
  int id = 0;
  /// The item count, or the servant's grade.
  int count = 0;
  std::string icon;
};

/// The first top-up's pack: what it holds, a way to the top-up before the player's first, and the
/// claim after it.
class GetFirstRechargePackLayer : public ActivityPage {
 public:
  /// Null when the tables have no such pack.
  static GetFirstRechargePackLayer* create(int type);
  bool init(int type);

  /// What the pack holds, in the order shown: its items with a known row, then its servants.
  static std::vector<SPackItem> packItems(const PackElement& pack);

 private:
  void showEntries();
  void showButtons();
  void menuBtnEvent(std::string_view button);
  /// `icon` counts from 1.
  void menuEvent(int icon, const engine::Widget& sender, engine::TouchPhase phase);
  void createTipLayer();
  void dropTip();

  std::vector<SPackItem> m_entries;
  int m_pressedIcon = 0;
  engine::TimerId m_pendingTip = engine::TimerId::None;
  engine::Weak<DesriptionTips> m_tip;
};
