/*
 * Couples a list row with its own copy of the summary it displays, so that the screen can read the
 * chosen player back from the row itself.
 */
#pragma once

#include "Classes/ui/kit/LayoutPanel.h"
#include "cscommon/protocol/Records.h"

/// A row of the assist list: another player and the captain that they lend.
class FriendAssistWidget : public LayoutPanel {
 public:
  static FriendAssistWidget* create(const PBPlayerSummaryInfoWraper& summary) {
    return engine::create<FriendAssistWidget>(summary);
  }
  bool init(const PBPlayerSummaryInfoWraper& summary);

  engine::Widget& background() const { return m_layout.get("dyimg_bg"); }
  // The reference points into the row, so a caller that may outlive the row needs a copy.
  const PBPlayerSummaryInfoWraper& fetchinfo() const { return m_summary; }
  /// The low 32 bits.
  int getPlayerID() const { return static_cast<int>(m_summary.PlayerId); }

  bool isFriendAssist() const { return m_isFriend; }
  // Called after creation; until then the row counts as a stranger's.
  void setFriendAssist(bool isFriend);
  void setSelectedState(bool selected) { m_layout.setVisible("dyimg_select", selected); }

 private:
  void showCaptain();
  void showSkills();

  PBPlayerSummaryInfoWraper m_summary;
  bool m_isFriend = false;
};
