#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "Classes/ui/kit/LayoutLayer.h"
#include "Classes/ui/kit/PlayerInfoAsks.h"
#include "cscommon/protocol/Replies.h"

namespace engine {
class ImageView;
}

/// The chat window: the world's lines with the private ones that concern the player, the private
/// lines alone, and the system's lines with the announcements. The player writes to the world or
/// to one of the last three partners, and a tapped name opens that player's card.
class TalkManageLayer : public LayoutLayer {
 public:
  static TalkManageLayer* create() { return engine::create<TalkManageLayer>(); }
  bool init();

  /// The menu's marker of unread private lines; kept, not used.
  void setTipPoint(engine::ImageView* point) { m_tipPoint = point; }
  /// Puts the panel into view, on the private list when private lines wait.
  void setTalkShow();
  /// Puts the panel out of view.
  void setTalkHide();

 private:
  enum class SystemText { Line = 1, Announcement = 2 };

  void setTalkPanel();
  void recieveMsg();
  void updatePopInfo();
  void updateAddTips();

  void addList();
  void addWorldList();
  void addPrivateList();
  void addSystemList();
  engine::Widget* lineRow(const SCTalkWraper& line);

  void worldCallBack();
  void privateCallBack();
  void selectTab(bool isPrivate);
  void sendCallBack();
  void showTalkerList();
  void hideTalkerList(const engine::Widget& button);
  void setTalkers(int64_t id);
  void setTarget(std::string_view name);

  void nameCallBack(int64_t id);
  void showCard(const SCPlayerInfoWraper& info);
  void popCloseCallBack();
  void addFriendCallBack();
  void turnToPrivateCallBack();

  std::string nameOf(int64_t id) const;

  int m_channel = 1;
  int64_t m_target = 1;
  int m_cooldown = 0;
  int64_t m_cardPlayer = 1;
  /// The player whose card was asked for, while it is awaited.
  int64_t m_cardWanted = 0;
  PlayerInfoAsks m_infoAsks;
  bool m_cardPending = false;
  engine::Weak<engine::Node> m_card;

  std::deque<SCTalkWraper> m_pending;
  std::vector<SCTalkWraper> m_worldRows;
  std::vector<SCTalkWraper> m_privateRows;
  std::map<SystemText, std::vector<std::string>> m_systemTexts;
  std::map<int64_t, std::string> m_names;
  std::deque<int64_t> m_partners;
  int m_announcement = 1;
  engine::ImageView* m_tipPoint = nullptr;
  engine::Vec2 m_panelHome;
};
