#pragma once

#include <deque>
#include <vector>

#include "Classes/ui/kit/LayoutLayer.h"
#include "cscommon/protocol/Replies.h"

/// The ticker over every screen: it scrolls world lines, system lines and the standing
/// announcements, one at a time. Every line that it takes goes on to `ChatInbox`.
class Chat : public LayoutLayer {
 public:
  static Chat* create() { return engine::create<Chat>(); }
  /// Made on first use; the root scene keeps it from then on.
  static Chat* instance();
  bool init();

 private:
  /// A widget that crosses the strip, and where it sets out from.
  struct Runner {
    engine::Widget* widget = nullptr;
    engine::Vec2 start;
  };

  Runner findRunner(std::string_view name, float lead) const;
  void recieveMsg();
  void updateAddTips();
  void upDateSmallTip();
  /// Moves the line's widgets on by that many seconds of their crossing, and ends it at the far
  /// side.
  void cross(float seconds);
  void rest();

  /// The line on its way: the widgets that carry it, how far they go and how far they have come.
  struct Crossing {
    std::vector<Runner> runners;
    float distance = 0;
    float elapsed = 0;
    engine::TimerId timer{};
  };

  std::deque<SCTalkWraper> m_queue;
  Crossing m_crossing;
  Runner m_text;
  Runner m_vipBadge;
  Runner m_vipLevel;
  int m_nextAnnouncement = 1;
  bool m_busy = false;
};
