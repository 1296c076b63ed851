/*
 * Loads the corps detail, gathers its members and builds their rows page by page, then acts on the
 * ticked ones. Two timers drive it: updateInfo waits for the detail and collects members until the
 * expected number is listed, and then hands over to updateRows by setting the row state to
 * Building. Rows need a player info each, asked for by page and taken up one per tick. m_listedIds
 * and m_listedMembers share their indexes, while m_rows follows the order in which infos come.
 * Ticks reach m_selection through the rows, and the actions work on the ticked ids that have a
 * row.
 */
#include "Classes/screens/corps/CorpMemberUI.h"

#include <algorithm>

#include "Classes/modules/CorpsModule.h"
#include "Classes/modules/FriendModule.h"
#include "Classes/modules/WantedPlayerInfo.h"
#include "Classes/player/LogicPlayer.h"
#include "Classes/screens/corps/CorpsLook.h"
#include "Classes/screens/corps/CorpsRules.h"
#include "Classes/ui/Screens.h"
#include "Classes/ui/kit/Answer.h"
#include "Classes/ui/root/GameMainScene.h"
#include "Classes/ui/root/WaitRequestLayer.h"
#include "Classes/ui/servant/ServantLook.h"

using namespace engine;

namespace {

constexpr float kPollSeconds = 0.2f;
constexpr auto kRowLayout = "cocosui/juntuan_chengyuan_liebiao.json";

CorpsModule& corps() { return *CorpsModule::instance(); }
LogicPlayer& player() { return *LogicPlayer::instance(); }

// Keeps the low 32 bits, the form in which ids are listed, compared and sent here. An id of -1
// becomes 0xFFFFFFFF, which is kNoId.
uint32_t lowWord(int64_t id) { return static_cast<uint32_t>(id); }
constexpr uint32_t kNoId = 0xFFFF'FFFF;

/// The head picture of the player's captain, or none.
std::string headOf(const SCPlayerInfoWraper& info) {
  // With five servants the indexes 0 to 4 pass; -1 and 5 give no picture. std::ssize is signed, so
  // a negative index is compared as such.
  if (info.CaptainIndex < 0 || info.CaptainIndex >= std::ssize(info.Servant)) return {};
  return std::string(ServantLook::modelOf(info.Servant[info.CaptainIndex].IdType).HEAD);
}

}  // namespace

bool CorpMemberUI::init() {
  loadLayout("cocosui/juntuan_chengyuan.json");
  // Nothing is ticked yet, so the job actions start disabled; upDateBtns enables those that fit
  // the ticks.
  for (const auto* name :
       {"dybtn_kickout", "dybtn_setsec", "dybtn_removesec", "dybtn_addfriend", "dybtn_leavecorp"}) {
    m_layout.setEnabled(name, false);
  }
  m_layout.onTap("dybtn_kickout", [this] { kick(); });
  m_layout.onTap("dybtn_setsec", [this] { changeVice(true); });
  m_layout.onTap("dybtn_removesec", [this] { changeVice(false); });
  m_layout.onTap("dybtn_addfriend", [this] { askFriendship(); });
  m_layout.onTap("dybtn_leavecorp", [this] { leave(); });
  m_layout.onTap("dybtn_ExitCrops", [this] { leave(); });
  m_layout.setVisible("dybtn_ExitCrops", false);
  bindClose("dybtn_close");
  bindTab("dybtn_apply", Tab::Requests);
  bindTab("dybtn_science", Tab::Science);
  bindTab("dybtn_shop", Tab::Shop);

  m_corpsId = lowWord(player().CorpsId);
  m_detailRequest = corps().requestCorpsData(m_corpsId);
  m_infoState = InfoState::WaitingForDetail;
  m_headPending = true;
  m_job = CorpsRules::kNoJob;
  // The timers are independent, but updateRows does nothing until refreshMembers has set the row
  // state to Building.
  every(kPollSeconds, [this] { updateInfo(); });
  every(kPollSeconds, [this] { updateRows(); });
  return true;
}

// Runs on each tick. While waiting it leaves by one of three ways: a removed corps ends the
// loading, a detail with a corps id starts the collecting on the next tick, and a lost reply sends
// the request again. Otherwise the state stays and the next tick looks again.
void CorpMemberUI::updateInfo() {
  if (m_infoState == InfoState::WaitingForDetail) {
    // The cache may still hold the corps of an earlier visit: only the answer counts.
    if (WaitRequestLayer::isRequestInProcess(m_detailRequest)) return;
    m_detail = corps().getCorpsData(m_corpsId);
    if (corps().getReplyResult() == CorpsModule::kRemoved) {
      showRemoved();
      m_infoState = InfoState::Done;
    } else if (m_detail.BaseData.CorpsId != -1) {
      m_infoState = InfoState::CollectingMembers;
    } else if (answerOf(m_detailRequest) == Answer::ReplyLost) {
      // A cut link took the detail after the server had sent it: it is asked for again.
      m_detailRequest = corps().requestCorpsData(m_corpsId);
    }
    return;
  }
  if (m_infoState != InfoState::CollectingMembers) return;
  // Members arrive after the detail, so the copy is renewed on each tick until all are listed.
  m_detail = corps().getCorpsData(m_corpsId);
  // The player's own entry may not be among the first members to come, so the search is repeated
  // until it is found. The exit button appears then, except for the commander.
  if (!m_ownJobFound) {
    const auto own =
        std::ranges::find(m_detail.Member, player().BaseId, &PBCorpsMemberWraper::PlayerId);
    if (own != m_detail.Member.end()) {
      m_job = own->Job;
      m_ownJobFound = true;
      if (m_job != CorpsRules::kCommander) m_layout.setVisible("dybtn_ExitCrops", true);
    }
  }
  refreshMembers();
}

void CorpMemberUI::showHead() {
  const PBCorpsDataBaseWraper& head = m_detail.BaseData;
  m_layout.setText("dylab_name", head.Name);
  m_layout.setText("dylab_level", head.Level);
  m_layout.setText("ranklabel", head.Rank);
  CorpsLook{.level = head.Level, .exp = head.Exp, .members = head.Member}.show(
      m_layout, "dyimg_corpicon", "dypb_myprogress", "dylab_count", CorpsLook::Precision::Single);
  m_pageCount = CorpsRules::pageCount(head.Member, CorpsRules::kMembersPerPage);
  m_layout.list("dylv_mylistview").onScroll([this](ScrollEvent event) { onListScroll(event); });
  m_headPending = false;
}

// Lists the members that are new since the last tick and, once enough are there, closes the
// collecting and asks for the first page of infos.
void CorpMemberUI::refreshMembers() {
  if (m_headPending) showHead();
  for (const PBCorpsMemberWraper& member : m_detail.Member) {
    const uint32_t id = lowWord(member.PlayerId);
    if (id == kNoId) continue;
    if (member.PlayerId == player().BaseId) m_job = member.Job;
    // A member without a job is not listed yet; a later copy of the detail can still bring one.
    // The isListed test keeps the repeated passes from listing anybody twice.
    if (isListed(id) || member.Job == CorpsRules::kNoJob) continue;
    m_listedIds.push_back(id);
    m_listedMembers.push_back(member);
  }
  const int expected = m_detail.BaseData.Member;
  // With 5 members expected and 4 listed, the state stays CollectingMembers and the next tick
  // tries again. An expected number below 1 never ends the collecting.
  if (expected < 1 || std::ssize(m_listedIds) < expected) return;
  m_memberCount = static_cast<int>(m_listedIds.size());
  m_infoState = InfoState::Done;
  m_rowState = RowState::Building;
  // showHead filled this label from the detail's own number; now it shows how many members were
  // really listed.
  m_layout.setText(
      "dylab_count",
      CorpsLook{.level = m_detail.BaseData.Level, .members = m_memberCount}.memberCount());
  requestMemberPage();
}

void CorpMemberUI::requestMemberPage() {
  if (m_rowState != RowState::Building || m_pagesRequested >= m_pageCount) return;
  // With pages of three and 7 listed ids, the third request starts at 6 and ends at min(9, 7) = 7,
  // so it asks for one info.
  const int first = CorpsRules::kMembersPerPage * m_pagesRequested;
  const int end =
      std::min(first + CorpsRules::kMembersPerPage, static_cast<int>(m_listedIds.size()));
  for (int i = first; i < end; ++i) m_infoAsks.ask(m_listedIds[i]);
  ++m_pagesRequested;
}

void CorpMemberUI::onListScroll(ScrollEvent event) {
  if (event != ScrollEvent::BounceBottom) return;
  // With every page asked for, the rows still on their way must be left to come.
  if (m_pagesRequested >= m_pageCount) return;
  m_rowState = RowState::Building;
  requestMemberPage();
}

// Adds at most one row per tick, until every requested page has its rows. Built lasts for one tick
// and then falls back to Idle, and a scroll to the bottom starts Building again while pages are
// left.
void CorpMemberUI::updateRows() {
  if (m_rowState == RowState::Built) {
    m_rowState = RowState::Idle;
    return;
  }
  if (m_rowState != RowState::Building) return;
  const int wanted = std::min(static_cast<int>(m_listedIds.size()),
                              CorpsRules::kMembersPerPage * m_pagesRequested);
  if (m_rowsBuilt < wanted) {
    // An info is wanted only if its player is listed and has no row yet, which keeps a repeated
    // answer from making a second row.
    const auto info = popWantedPlayerInfo(
        [this](int64_t id) { return isListed(lowWord(id)) && rowOf(lowWord(id)) == nullptr; });
    if (!info) {
      return m_infoAsks.askAgainForLost(
          [this](uint32_t id) { return isListed(id) && rowOf(id) == nullptr; });
    }
    // The filter above lets only listed ids through, so the search finds a place, and the same
    // place in m_listedMembers holds the member.
    const auto member = std::ranges::find(m_listedIds, lowWord(info->PlayerID));
    addRow(m_listedMembers[member - m_listedIds.begin()], *info);
  }
  if (m_rowsBuilt >= wanted) m_rowState = RowState::Built;
}

void CorpMemberUI::addRow(const PBCorpsMemberWraper& member, const SCPlayerInfoWraper& info) {
  MemberItemUI* row = MemberItemUI::create(kRowLayout);
  row->setPlayerId(static_cast<int>(lowWord(member.PlayerId)));
  const int now = player().getServerTime();
  // The row receives the player's own job as it is now. Rows are built only after the collecting
  // is over, when m_job has been read from the member entries.
  row->setMemberInfo(member.Contribute, member.NickName, static_cast<short>(member.Level),
                     static_cast<short>(member.Job), CorpsRules::daysInCorps(now, member.JoinTime),
                     CorpsRules::daysOffline(now, member.OfflineTime), m_job, member.PlayerAtk);
  row->setMemberListLayer(this);
  ListView& list = m_layout.list("dylv_mylistview");
  Panel* container = Panel::create({list.size().width, row->size().height});
  row->setPosition({(container->size().width - row->size().width) / 2, 0});
  // kick removes a row through its parent, so each row needs this container of its own.
  container->addChild(row);
  list.append(container);
  m_rows.emplace_back(row);
  if (const std::string head = headOf(info); !head.empty()) row->loadHeadShow(head);
  // Counts the rows ever built. A kick shortens m_rows but leaves this number, which is measured
  // against the requested pages.
  ++m_rowsBuilt;
}

MemberItemUI* CorpMemberUI::rowOf(uint32_t id) const {
  const auto found = std::ranges::find_if(m_rows, [id](const Ref<MemberItemUI>& row) {
    return static_cast<uint32_t>(row->getPlayerId()) == id;
  });
  return found != m_rows.end() ? found->get() : nullptr;
}

bool CorpMemberUI::isListed(uint32_t id) const {
  return std::ranges::find(m_listedIds, id) != m_listedIds.end();
}

void CorpMemberUI::upDateSelMembers(int playerId, bool selected) {
  const auto id = static_cast<uint32_t>(playerId);
  if (selected) {
    m_selection.push_back(id);
  } else {
    // Erases every copy of the id, so one untick is enough even if it was added twice.
    std::erase(m_selection, id);
  }
}

std::vector<uint32_t> CorpMemberUI::tickedWithRows() const {
  std::vector<uint32_t> ticked;
  for (const uint32_t id : m_selection) {
    if (rowOf(id) != nullptr) ticked.push_back(id);
  }
  return ticked;
}

// Works out the allowed actions from the player's job, the jobs of the ticked rows and whether the
// player is ticked too. It has to run after each change to the ticks or to a ticked row's job.
void CorpMemberUI::upDateBtns() {
  std::vector<int> jobs;
  for (const uint32_t id : tickedWithRows()) jobs.push_back(rowOf(id)->getPlayerJob());
  const bool ownTicked = std::ranges::count(tickedWithRows(), lowWord(player().BaseId)) > 0;
  const CorpsRules::Actions actions = CorpsRules::actionsFor(m_job, jobs, ownTicked);
  m_layout.setEnabled("dybtn_kickout", actions.kick);
  m_layout.setEnabled("dybtn_setsec", actions.setVice);
  m_layout.setEnabled("dybtn_removesec", actions.removeVice);
  m_layout.setEnabled("dybtn_addfriend", actions.addFriend);
  m_layout.setEnabled("dybtn_leavecorp", actions.leave);
}

void CorpMemberUI::kick() {
  // tickedWithRows returns a list of its own, so rows can be erased inside the loop.
  for (const uint32_t id : tickedWithRows()) {
    MemberItemUI* row = rowOf(id);
    // The reference in m_rows still holds the row while its container goes. After the erase below,
    // row must not be used again, and the request takes the id instead.
    row->parent()->removeFromParent();
    std::erase_if(m_rows, [row](const Ref<MemberItemUI>& each) { return each.get() == row; });
    corps().requestCorpsKick(id);
  }
  m_selection.clear();
  upDateBtns();
}

void CorpMemberUI::changeVice(bool set) {
  for (const uint32_t id : tickedWithRows()) {
    MemberItemUI* row = rowOf(id);
    if (set) {
      corps().requestCorpsSetSecondCommander(id);
      // The row changes at once, without waiting for the server's answer, and upDateBtns then
      // judges the new jobs.
      row->setSecComander();
    } else {
      corps().requestCorpsUnsetSecondCommander(id);
      row->rmvSecComander();
    }
  }
  upDateBtns();
}

void CorpMemberUI::askFriendship() {
  for (const uint32_t id : tickedWithRows()) FriendModule::instance()->requestFriendRequest(id);
}

void CorpMemberUI::leave() {
  m_leaveRequest = corps().requestCorpsLeave();
  // Changes to the hub once the request is no longer in process; its result is not looked at here.
  every(kPollSeconds, [this] {
    if (WaitRequestLayer::isRequestInProcess(m_leaveRequest)) return;
    GameMainScene::switchActiveLayer(Screens::hub());
  });
}
