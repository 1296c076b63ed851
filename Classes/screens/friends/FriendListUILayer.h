#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "Classes/screens/friends/FriendWidget.h"
#include "Classes/ui/kit/LayoutLayer.h"
#include "Classes/ui/kit/PlayerInfoAsks.h"
#include "cscommon/protocol/Records.h"

/// The friends screen. On its first tab the player gives friends stamina and fetches what they
/// gave, on the second accepts or ignores friend requests, and on the third removes friends. Rows
/// come five at a time, as the server describes each player.
class FriendListUILayer : public LayoutLayer {
 public:
  static FriendListUILayer* create() { return engine::create<FriendListUILayer>(); }
  bool init();

  /// Friends who gave stamina to fetch come first.
  static bool cmp(const PBFriendDataWraper& a, const PBFriendDataWraper& b);

 private:
  enum class Tab { Friends, Requests, Removal };
  using Rows = std::map<int64_t, FriendWidget>;

  void updateData();
  void updateInfo();
  void showFriendState();
  void updateCancel();
  bool inVector(int64_t id) const;

  void switchTab(Tab tab);
  void switchFriendList() { switchTab(Tab::Friends); }
  void switchApplyList() { switchTab(Tab::Requests); }
  void switchCancelFriend() { switchTab(Tab::Removal); }

  void FetchInitFriendInfo();
  void FetchInitApplyInfo();
  void freshFriendList();
  void freshApplyList();
  void addRow(const SCPlayerInfoWraper& info);

  void menuBuMoEvent();
  void menuReceiveBuMoEvent(uint32_t id);
  void menuTongGuoEvent();
  void menuHuLueEvent();
  void menuShanChuEvent();
  /// Takes the chosen requests off the list, after `send` for each.
  void answerRequests(void (*send)(uint32_t id));
  void showBox(bool withCancel, std::string_view key);
  std::vector<int64_t> selected(const Rows& rows) const;

  std::vector<PBFriendDataWraper> m_friends;
  std::vector<int64_t> m_requests;
  Rows m_friendRows;
  Rows m_requestRows;
  PlayerInfoAsks m_infoAsks;
  int m_friendLimit = 0;
  Tab m_tab = Tab::Friends;
  engine::Vec2 m_activeLabelPlace;
  engine::Vec2 m_labelPlace;
  float m_applyPointX = 0;
  float m_friendPointX = 0;
};
