#pragma once

#include <deque>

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
  void sendAcross(const Runner& runner, float distance, engine::ActionPtr then = nullptr);
  void rest();

  std::deque<SCTalkWraper> m_queue;
  Runner m_text;
  Runner m_vipBadge;
  Runner m_vipLevel;
  int m_nextAnnouncement = 1;
  bool m_busy = false;
};
