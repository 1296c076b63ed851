/*
 * Shows two leaderboards on one screen, of which one is in view at a time. Opening it asks for the
 * fight power list, and the diamond list is asked for when its tab is first tapped. Each reply
 * refills its own board: the entries are stored, but not all need become rows at once, and pulling
 * at the bottom adds more from the store. A timer repeats a request of the board in view whose
 * reply was lost.
 */
#include "Classes/screens/arena/RankListLayer.h"

#include <algorithm>

#include "Classes/modules/RankModule.h"
#include "Classes/player/LogicPlayer.h"
#include "Classes/screens/arena/ArenaRules.h"
#include "Classes/ui/Screens.h"
#include "Classes/ui/kit/Answer.h"
#include "Classes/ui/root/GameMainScene.h"
#include "cscommon/tables/WorldTables.h"

using namespace engine;

namespace {

constexpr size_t kRowsPerPull = 4;
constexpr float kPollSeconds = 0.2f;
constexpr int kUnranked = 0;
constexpr int64_t kEmptyEntry = -1;
constexpr std::string_view kBrightTab = "cocosui/label_1_2.png";
constexpr std::string_view kDimTab = "cocosui/label_1_1.png";

LogicPlayer& player() { return *LogicPlayer::instance(); }

int ownIndex(const std::vector<SCRankInfoWraper>& entries) {
  int own = -1;
  for (int i = 0; i < std::ssize(entries); ++i) {
    if (RankRow::isOwn(entries[i], player().BaseId)) own = i;
  }
  return own;
}

}  // namespace

bool RankListLayer::init() {
  loadLayout("cocosui/paihangbang_1.json", TouchPriority::Window);
  m_blankRow = Layout::load("cocosui/rank_element.json");
  m_atk.list = &m_layout.list("dylv_atk");
  m_cost.list = &m_layout.list("dylv_money");
  for (Board* board : {&m_atk, &m_cost}) {
    board->list->onScroll([this, board](ScrollEvent event) {
      if (event == ScrollEvent::BounceBottom) loadMore(*board);
    });
  }
  const DanElement& dan = DanTable::instance()->getDanElement(player().DanLevel);
  m_layout.setImage("dyimg_danicon", dan.PICTURE);
  m_layout.setText("dylab_playerlevel", player().BaseLevel);
  m_layout.setText("dylab_viplv", player().VipLevel);
  m_layout.onTap("dyimg_cost", [this] {
    if (!m_atkShown) return;
    // Rows stay empty until a reply brings entries, so this asks again if the tab is reopened
    // before then.
    if (m_cost.rows.empty()) ask(m_cost);
    setShowAtkRankList(false);
  });
  m_layout.onTap("dyimg_atk", [this] {
    if (!m_atkShown) setShowAtkRankList(true);
  });
  // The captions' places must be read before the first switch of tabs, which may swap them.
  m_atkCaption = m_layout.get("dylab_atk").position();
  m_costCaption = m_layout.get("dylab_cost").position();
  m_layout.onTap("dybtn_close", [this] { close(); });

  ask(m_atk);
  setShowAtkRankList(true);
  every(kPollSeconds, [this] { askAgainIfLost(); });
  return true;
}

// Only the other board's tab can be touched, and the two captions trade places with the choice;
// the own values follow the board in view.
void RankListLayer::setShowAtkRankList(bool show) {
  m_atkShown = show;
  m_layout.setEnabled("dylv_atk", show);
  m_layout.setEnabled("dylv_money", !show);
  m_layout.setVisible("dyimg_Atk", show);
  m_layout.setVisible("dyimg_diamond", !show);
  m_layout.setImage("dyimg_atk", show ? kBrightTab : kDimTab);
  m_layout.setImage("dyimg_cost", show ? kDimTab : kBrightTab);
  m_layout.get("dyimg_atk").setTouchable(!show);
  m_layout.get("dyimg_cost").setTouchable(show);
  m_layout.get("dylab_atk").setPosition(show ? m_atkCaption : m_costCaption);
  m_layout.get("dylab_cost").setPosition(show ? m_costCaption : m_atkCaption);
  showOwnValues();
}

void RankListLayer::showOwnValues() {
  if (m_atkShown) {
    m_layout.setText("dylab_num", player().FightPower);
    m_layout.setText("dylab_rank_order", player().FightPowerRank);
    return;
  }
  m_layout.setText("dylab_num", player().TotalChargeDiamond);
  const int rank = player().ChargeDiamondRank;
  m_layout.setText("dylab_rank_order", rank == kUnranked ? "--" : std::to_string(rank));
}

void RankListLayer::fetchInitCostRankList(const SCTop50ListReplyWraper& reply) {
  fill(m_cost, reply);
}

void RankListLayer::fetchInitAtkRankList(const SCTop50ListReplyWraper& reply) {
  fill(m_atk, reply);
}

// Empty slots are dropped first, so that the player's index counts real entries only. Rows are
// then made from the front of the entries, which is why the same index finds both an entry and its
// row.
void RankListLayer::fill(Board& board, const SCTop50ListReplyWraper& reply) {
  board.filled = true;
  board.entries.clear();
  board.rows.clear();
  board.list->clear();
  for (const SCRankInfoWraper& entry : reply.RankArray) {
    if (entry.PlayerId != kEmptyEntry) board.entries.push_back(entry);
  }
  const int own = ownIndex(board.entries);
  const size_t shown = ArenaRules::leaderboardRowsShown(own, board.entries.size());
  for (size_t i = 0; i < shown; ++i) addRow(board, board.entries[i]);
  if (own >= 0 && static_cast<size_t>(own) < board.rows.size()) {
    board.rows[own].setSelectedState();
  }
  // Index 3 is the fourth entry, the first for which the list jumps to its end; a player among the
  // first three causes no jump.
  if (own >= 3) board.list->jumpToPercent(100);
  showOwnValues();
}

void RankListLayer::addRow(Board& board, const SCRankInfoWraper& entry) {
  RankElement& row = board.rows.emplace_back(RankElement::create(board.type, entry, m_blankRow));
  board.list->append(&row.root());
}

// Adds the first entries that have no row yet, matched by player id, up to four a pull: with 12
// entries and 6 rows, pulls add 4, then 2, then none. A scroll of the hidden board is ignored.
void RankListLayer::loadMore(Board& board) {
  if ((&board == &m_atk) != m_atkShown) return;
  size_t added = 0;
  for (const SCRankInfoWraper& entry : board.entries) {
    if (added == kRowsPerPull) break;
    const bool shown = std::ranges::any_of(board.rows, [&](const RankElement& row) {
      return row.getPlayerID() == RankRow::idOf(entry);
    });
    if (shown) continue;
    addRow(board, entry);
    ++added;
  }
}

void RankListLayer::ask(Board& board) {
  const bool atk = &board == &m_atk;
  board.request =
      RankModule::instance()->Top50ListAsk(atk ? RankModule::kFightPower : RankModule::kDiamonds);
}

// A reply sets filled even if it has no entries, which ends the repeats; asking stores a new
// request number, so the lost one is not looked at again.
void RankListLayer::askAgainIfLost() {
  // A cut link can take a list that the server had sent: the board in view asks again.
  Board& board = m_atkShown ? m_atk : m_cost;
  if (!board.filled && answerOf(board.request) == Answer::ReplyLost) ask(board);
}

void RankListLayer::close() {
  RankModule::instance()->setActiveLayer(nullptr);
  GameMainScene::switchActiveLayer(Screens::hub());
}
