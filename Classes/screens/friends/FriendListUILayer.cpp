/*
 * Keeps three tabs over two lists copied from LogicPlayer, friends and requests, and adds a row
 * for a player once the description arrives. updateData refreshes the lists every two seconds, the
 * fetch and fresh methods ask for up to five players at a time, and updateInfo turns replies into
 * rows. showFriendState and updateCancel bring existing rows into line with the lists. The row
 * maps tell which players still need a row, so a row's widget and its map entry have to go
 * together. Handled requests and removed friends are also overwritten in LogicPlayer, from which
 * updateData would otherwise list them again.
 */
#include "Classes/screens/friends/FriendListUILayer.h"

#include <algorithm>
#include <ranges>

#include "Classes/modules/FriendModule.h"
#include "Classes/modules/WantedPlayerInfo.h"
#include "Classes/player/LogicPlayer.h"
#include "Classes/ui/Screens.h"
#include "Classes/ui/boxes/UITipLayer.h"
#include "Classes/ui/kit/Texts.h"
#include "Classes/ui/root/GameMainScene.h"
#include "cscommon/protocol/Friends.h"
#include "cscommon/tables/PlayerTables.h"

using namespace engine;

namespace {

constexpr size_t kInfosAtATime = 5;
constexpr float kDataSeconds = 2;
constexpr float kInfoSeconds = 0.2f;
constexpr float kStateSeconds = 0.2f;
constexpr float kDepartureSeconds = 1;
constexpr int kBoxZ = 1000;

// This array and the next are indexed by the value of Tab, so their order has to follow Friends,
// Requests, Removal.
constexpr std::string_view kTabImages[] = {"dyimg_firendlist", "dyimg_applylist",
                                           "dyimg_cancellist"};
constexpr std::string_view kTabLabels[] = {"dylab_normal_fiend", "dylab_unnormal_apply",
                                           "dylab_nromal_cancel"};

// An entry may stand for nobody: answerRequests writes -1 over a request it has handled, and 0 is
// passed over likewise.
bool isPlayer(int64_t id) { return id != -1 && id != 0; }

/// Ids go to the server as their low half; the screen compares them widened with its sign.
uint32_t lowHalf(int64_t id) { return static_cast<uint32_t>(id); }
// The step through int32_t copies bit 31 into the upper half: 5 stays 5, while 3000000000 comes
// out as -1294967296.
int64_t widened(int64_t id) { return static_cast<int32_t>(lowHalf(id)); }

bool has(int action, int bit) { return (action & bit) != 0; }

const MasterElement& levelRow() {
  return MasterTable::instance()->getMasterElement(LogicPlayer::instance()->BaseLevel);
}

}  // namespace

bool FriendListUILayer::init() {
  loadLayout("cocosui/friendlist.json");
  for (int tab = 0; const std::string_view image : kTabImages) {
    m_layout.onTap(image, [this, tab] {
      if (static_cast<Tab>(tab) != m_tab) switchTab(static_cast<Tab>(tab));
    });
    ++tab;
  }
  // Read while the layout is untouched, because switchTab moves the labels and the dot, and their
  // starting places could not be read back later.
  m_activeLabelPlace = m_layout.get("dylab_unnormal_apply").position();
  m_labelPlace = m_layout.get("dylab_normal_fiend").position();
  m_applyPointX = m_layout.get("dyimg_applyPoint").position().x;
  m_friendPointX = m_layout.get("dyimg_friendPoint").position().x;

  m_layout.onTap("dybtn_bumo", [this] { menuBuMoEvent(); });
  m_layout.onTap("dybtn_cancel", [this] { menuShanChuEvent(); });
  m_layout.onTap("dybtn_tongguo", [this] { menuTongGuoEvent(); });
  m_layout.onTap("dybtn_hulue", [this] { menuHuLueEvent(); });
  m_layout.onTap("dybtn_close", [] { GameMainScene::switchActiveLayer(Screens::hub()); });
  m_layout.list("dylv_friend").onScroll([this](ScrollEvent event) {
    if (event == ScrollEvent::BounceBottom) freshFriendList();
  });
  m_layout.list("dylv_apply").onScroll([this](ScrollEvent event) {
    if (event == ScrollEvent::BounceBottom) freshApplyList();
  });

  // Bought places count, as everywhere else the limit is shown.
  m_friendLimit = LogicPlayer::instance()->getFriendLimitNum();
  m_layout.setText("dylab_friend_limit", m_friendLimit);

  // The lists have to be filled first: switchFriendList asks for the first friends in m_friends
  // and would find none. It also has to be called directly, since m_tab starts as Friends and the
  // tap handler ignores the tab that is already open.
  updateData();
  switchFriendList();
  every(kDataSeconds, [this] { updateData(); });
  every(kInfoSeconds, [this] { updateInfo(); });
  every(kStateSeconds, [this] { showFriendState(); });
  every(kDepartureSeconds, [this] { updateCancel(); });
  return true;
}

// A strict order, as std::sort needs: two entries that both have Received, or both lack it, count
// as equal, and their order among themselves is open.
bool FriendListUILayer::cmp(const PBFriendDataWraper& a, const PBFriendDataWraper& b) {
  return has(a.Action, FriendStamina::Received) && !has(b.Action, FriendStamina::Received);
}

// Rebuilds both lists from scratch, so references into them do not outlive a call, and m_friends
// returns to the order of FriendPack after a sort.
void FriendListUILayer::updateData() {
  const LogicPlayer& player = *LogicPlayer::instance();
  m_friends.clear();
  for (const PBFriendDataWraper& entry : player.FriendPack) {
    if (isPlayer(entry.Id)) m_friends.push_back(entry);
  }
  m_requests.clear();
  for (const int64_t id : player.FriendRequest) {
    if (isPlayer(id)) m_requests.push_back(id);
  }
  m_layout.setVisible("dyimg_applyPoint", !m_requests.empty());
}

bool FriendListUILayer::inVector(int64_t id) const {
  return std::ranges::any_of(m_friends,
                             [id](const PBFriendDataWraper& entry) { return entry.Id == id; });
}

void FriendListUILayer::switchTab(Tab tab) {
  m_tab = tab;
  for (int index = 0; index < std::ssize(kTabImages); ++index) {
    const bool isChosen = static_cast<Tab>(index) == tab;
    ImageView& image = m_layout.image(kTabImages[index]);
    image.load(isChosen ? "cocosui/label_1_2.png" : "cocosui/label_1_1.png");
    image.setTouchable(!isChosen);
    m_layout.get(kTabLabels[index]).setPosition(isChosen ? m_activeLabelPlace : m_labelPlace);
  }
  const bool isRequests = tab == Tab::Requests;
  Widget& dot = m_layout.get("dyimg_applyPoint");
  dot.setPosition({isRequests ? m_applyPointX : m_friendPointX, dot.position().y});
  m_layout.setEnabled("dypan_friend", !isRequests);
  m_layout.setEnabled("dypan_apply", isRequests);
  if (!isRequests) {
    m_layout.setEnabled("dybtn_bumo", tab == Tab::Friends);
    m_layout.setEnabled("dybtn_cancel", tab == Tab::Removal);
  }
  // Clears the ticks too, so friends chosen for a gift are not still chosen on the removal tab,
  // which shows the same rows. It also enables the checkboxes that showFriendState disabled.
  for (auto& [id, row] : isRequests ? m_requestRows : m_friendRows) row.setInitState();

  if (isRequests) return FetchInitApplyInfo();
  FetchInitFriendInfo();
  // Puts back the marks that the reset has just hidden, without waiting for the next timer tick.
  if (tab == Tab::Friends) showFriendState();
}

void FriendListUILayer::FetchInitFriendInfo() {
  if (m_friendRows.size() >= m_friends.size()) return;
  // Sorting before the cut decides who is asked for first: if only the 8th and 9th of 12 friends
  // have Received, those two lead the five.
  std::ranges::sort(m_friends, &FriendListUILayer::cmp);
  for (const PBFriendDataWraper& entry : m_friends | std::views::take(kInfosAtATime)) {
    m_infoAsks.ask(lowHalf(entry.Id));
  }
}

void FriendListUILayer::FetchInitApplyInfo() {
  if (m_requestRows.size() >= m_requests.size()) return;
  for (const int64_t id : m_requests | std::views::take(kInfosAtATime)) {
    m_infoAsks.ask(lowHalf(id));
  }
}

// Asks only for friends without a row: with 12 friends and rows for the first five, the sixth to
// the tenth. Friends passed over do not use up the five.
void FriendListUILayer::freshFriendList() {
  updateData();
  if (m_friendRows.size() >= m_friends.size()) return;
  size_t asked = 0;
  for (const PBFriendDataWraper& entry : m_friends) {
    if (asked == kInfosAtATime) break;
    if (m_friendRows.contains(entry.Id)) continue;
    m_infoAsks.ask(lowHalf(entry.Id));
    ++asked;
  }
}

void FriendListUILayer::freshApplyList() {
  // answerRequests relies on this refresh to drop the requests it has just set to -1.
  updateData();
  if (m_requestRows.size() >= m_requests.size()) return;
  size_t asked = 0;
  for (const int64_t id : m_requests) {
    if (asked == kInfosAtATime) break;
    if (m_requestRows.contains(id)) continue;
    m_infoAsks.ask(lowHalf(id));
    ++asked;
  }
}

void FriendListUILayer::updateInfo() {
  // A reply makes a row only for a player of the list in hand who has none yet; others are dropped.
  const bool isRequests = m_tab == Tab::Requests;
  // A reference, so isWanted sees the rows that addRow makes during the loop, and a second reply
  // for the same player is no longer wanted.
  const Rows& rows = isRequests ? m_requestRows : m_friendRows;
  const auto isWanted = [&](int64_t id) {
    const bool listed = isRequests ? std::ranges::count(m_requests, id) > 0 : inVector(id);
    return listed && !rows.contains(id);
  };
  // Bounds one call: with 12 friends listed, it takes at most 12 replies.
  const size_t polls = isRequests ? m_requests.size() : m_friends.size();
  bool took = false;
  for (size_t poll = 0; poll < polls; ++poll) {
    if (const auto info = popWantedPlayerInfo(isWanted)) {
      addRow(*info);
      took = true;
    }
  }
  // Lost asks are looked at only in a round that took no reply. Their ids have 32 bits, hence the
  // comparison of low halves, and the test holds only for a player on the open tab's list who
  // still has no row.
  if (!took) {
    m_infoAsks.askAgainForLost([&](uint32_t id) {
      const auto missing = [&](int64_t listed) {
        return lowHalf(listed) == id && !rows.contains(listed);
      };
      return isRequests ? std::ranges::any_of(m_requests, missing)
                        : std::ranges::any_of(m_friends, missing, &PBFriendDataWraper::Id);
    });
  }
  m_layout.setText("dylab_frieng_num", m_friends.size());
}

// Expects a player without a row, which isWanted ensures. The widget is appended before the map is
// filled, so for an id already there emplace would keep the old row while the list had taken a
// second widget.
void FriendListUILayer::addRow(const SCPlayerInfoWraper& info) {
  const bool isRequests = m_tab == Tab::Requests;
  FriendWidget row = FriendWidget::create(info);
  row.setInitState();
  if (!isRequests) {
    Button& fetch = row.layout().button("dybtn_fetch");
    fetch.setUserData(static_cast<int>(lowHalf(info.PlayerID)));
    fetch.onTap([this, id = lowHalf(info.PlayerID)] { menuReceiveBuMoEvent(id); });
  }
  m_layout.list(isRequests ? "dylv_apply" : "dylv_friend").append(&row.root());
  (isRequests ? m_requestRows : m_friendRows).emplace(info.PlayerID, std::move(row));
}

// Removes one departed friend a call, so three who leave together take three ticks of the
// one-second timer.
void FriendListUILayer::updateCancel() {
  const auto departed =
      std::ranges::find_if(m_friendRows, [this](const auto& row) { return !inVector(row.first); });
  if (departed == m_friendRows.end()) return;
  // The widget leaves its parent first, because the erase destroys the FriendWidget through which
  // it is reached.
  departed->second.root().removeFromParent();
  m_friendRows.erase(departed);
}

void FriendListUILayer::showFriendState() {
  // The removal tab uses the same rows, and there this would disable the checkboxes of friends who
  // already got a gift, just after switchTab enabled them.
  if (m_tab != Tab::Friends) return;
  for (const PBFriendDataWraper& entry : m_friends) {
    const auto found = m_friendRows.find(widened(entry.Id));
    if (found == m_friendRows.end()) continue;
    const Layout& row = found->second.layout();
    const bool received = has(entry.Action, FriendStamina::Received);
    const bool fetched = has(entry.Action, FriendStamina::Fetched);
    const bool given = has(entry.Action, FriendStamina::Given);
    // With Received set and Fetched not, the tip shows and the button is enabled; once Fetched is
    // set as well, the button is disabled and the picture shows.
    row.setVisible("dylab_fetch_tip", received);
    row.setVisible("dyimg_fetch", received && fetched);
    row.setEnabled("dybtn_fetch", received && !fetched);
    row.setVisible("dylab_yes_give", given);
    row.setVisible("dyLab_no_give", !given);
    row.setEnabled("dyckb_friend", !given);
  }
}

// Returns a copy of the ids, in ascending order, so callers can erase rows while they walk the
// result.
std::vector<int64_t> FriendListUILayer::selected(const Rows& rows) const {
  std::vector<int64_t> ids;
  for (const auto& [id, row] : rows) {
    if (row.getSelectedState()) ids.push_back(id);
  }
  return ids;
}

void FriendListUILayer::showBox(bool withCancel, std::string_view key) {
  addChild(UITipLayer::createTip(withCancel ? UITipLayer::Kind::OkCancel : UITipLayer::Kind::Ok,
                                 uiText(key)),
           kBoxZ);
}

void FriendListUILayer::menuBuMoEvent() {
  const std::vector<int64_t> chosen = selected(m_friendRows);
  // All or nothing: with 3 gifts left and 4 rows chosen, nothing is sent and the ticks stay.
  if (LogicPlayer::instance()->DayLimitFriendGivePhyLeftTimes < std::ssize(chosen)) {
    return showBox(true, "zeng_yu_mo_li_da_dao_shang_xian");
  }
  for (const int64_t id : chosen) {
    m_friendRows.at(id).setSelectedState(false);
    FriendModule::instance()->requestFriendGivePhy(lowHalf(id));
  }
}

void FriendListUILayer::menuReceiveBuMoEvent(uint32_t id) {
  const LogicPlayer& player = *LogicPlayer::instance();
  if (player.DayLimitFriendFetchPhyLeftTimes < 1) {
    return showBox(false, "ling_qu_mo_li_da_dao_shang_xian");
  }
  // The comparison is strict, so a player whose stamina equals the PHY of the level's row is
  // refused, as is one above it.
  if (player.BasePhysical < levelRow().PHY)
    return FriendModule::instance()->requestFriendFetchPhy(id);
  showBox(false, "nin_de_ti_li_yi_man_bu_neng_huo_qu_ti_li");
}

void FriendListUILayer::menuTongGuoEvent() {
  const auto chosen = std::ssize(selected(m_requestRows));
  // The chosen requests count as friends already: with a limit of 50 and 48 friends, two pass and
  // three are refused together.
  if (m_friendLimit < chosen + std::ssize(m_friends)) {
    return GameMainScene::showTips(uiText("nin_de_hao_you_shang_xian_yi_man"));
  }
  answerRequests([](uint32_t id) { FriendModule::instance()->requestFriendAccept(id); });
}

void FriendListUILayer::menuHuLueEvent() {
  answerRequests([](uint32_t id) { FriendModule::instance()->requestFriendIgnore(id); });
}

void FriendListUILayer::answerRequests(void (*send)(uint32_t id)) {
  LogicPlayer& player = *LogicPlayer::instance();
  for (const int64_t id : selected(m_requestRows)) {
    send(lowHalf(id));
    m_requestRows.at(id).root().removeFromParent();
    // Goes on after a match, so a request that is listed twice is overwritten in both places.
    for (int index = 0; index < std::ssize(player.FriendRequest); ++index) {
      if (player.getFriendRequest(index) == id) player.setFriendRequest(index, -1);
    }
    m_requestRows.erase(id);
  }
  freshApplyList();
}

void FriendListUILayer::menuShanChuEvent() {
  LogicPlayer& player = *LogicPlayer::instance();
  // The row and the record go at once, without waiting for a reply. freshFriendList then rebuilds
  // m_friends and asks for up to five friends who have no row yet.
  for (const int64_t id : selected(m_friendRows)) {
    FriendModule::instance()->requestFriendRemove(lowHalf(id));
    m_friendRows.at(id).root().removeFromParent();
    for (int index = 0; index < std::ssize(player.FriendPack); ++index) {
      if (player.getFriendPack(index).Id == id) player.setFriendPack(index, {});
    }
    m_friendRows.erase(id);
  }
  freshFriendList();
}
