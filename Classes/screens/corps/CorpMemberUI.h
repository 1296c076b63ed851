#pragma once

#include <cstdint>
#include <vector>

#include "Classes/screens/corps/CorpsTabLayer.h"
#include "Classes/screens/corps/MemberItemUI.h"
#include "Classes/ui/kit/PlayerInfoAsks.h"
#include "cscommon/protocol/Replies.h"
#include "engine/widgets/ScrollView.h"

/// The home of the player's corps: its head and members, the job actions of the commander and the
/// vice commander, a friend request to ticked members, and leaving. The members come one message
/// each after the detail, and the rows three at a time as the player scrolls, each once the
/// member's player info has come.
class CorpMemberUI : public CorpsTabLayer {
 public:
  static CorpMemberUI* create() { return engine::create<CorpMemberUI>(); }
  bool init();

  void upDateSelMembers(int playerId, bool selected);
  void upDateBtns();

 private:
  enum class InfoState { Done, WaitingForDetail, CollectingMembers };
  enum class RowState { Idle, Building, Built };

  void updateInfo();
  void refreshMembers();
  void showHead();
  void requestMemberPage();
  void onListScroll(engine::ScrollEvent event);
  void updateRows();
  void addRow(const PBCorpsMemberWraper& member, const SCPlayerInfoWraper& info);

  MemberItemUI* rowOf(uint32_t id) const;
  bool isListed(uint32_t id) const;
  /// The ticked ids that have a row, in the order of ticking.
  std::vector<uint32_t> tickedWithRows() const;

  void kick();
  void changeVice(bool set);
  void askFriendship();
  void leave();

  uint32_t m_corpsId = 0;
  InfoState m_infoState = InfoState::WaitingForDetail;
  uint16_t m_detailRequest = 0;
  bool m_ownJobFound = false;
  bool m_headPending = true;
  std::vector<uint32_t> m_listedIds;
  std::vector<PBCorpsMemberWraper> m_listedMembers;
  int m_memberCount = 0;
  int m_pageCount = 0;
  int m_pagesRequested = 0;
  RowState m_rowState = RowState::Idle;
  int m_rowsBuilt = 0;
  PlayerInfoAsks m_infoAsks;
  std::vector<engine::Ref<MemberItemUI>> m_rows;
  std::vector<uint32_t> m_selection;
  uint16_t m_leaveRequest = 0;
};
