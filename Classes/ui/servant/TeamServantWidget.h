#pragma once

#include "Classes/ui/servant/ServantHead.h"

/// The head of the selling screen: framed by the class of its grade's row, without stars.
class TeamServantWidget : public ServantHead {
 public:
  static TeamServantWidget* create(const LogicServant& servant) {
    return engine::create<TeamServantWidget>(servant);
  }
  bool init(const LogicServant& servant);

  int getServantPackIndex() const { return m_packIndex; }
  engine::ImageView* fetchServantIcon() const { return &headImage(); }

  void setIsCaptain() { m_layout.setVisible("dyimg_Captain", true); }
  /// Shows or hides every part, the three marks included.
  void setWidgetVisible(bool visible);
};
