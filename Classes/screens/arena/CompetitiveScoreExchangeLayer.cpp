/*
 * Lists the exchange table's offers in a grid and trades ladder score for the chosen one. loadRes
 * copies the offer ids in table order, and the grid's callbacks turn a cell's index back into an
 * id through that list. A tap stores the id in m_changeId, which the buy button checks and sends.
 * The layer must stay open for the answer to update its score.
 */
#include "Classes/screens/arena/CompetitiveScoreExchangeLayer.h"

#include "Classes/modules/ArenaModule.h"
#include "Classes/player/LogicPlayer.h"
#include "Classes/ui/kit/Texts.h"
#include "Classes/ui/root/GameMainScene.h"
#include "cscommon/tables/ItemTables.h"
#include "cscommon/tables/SocialTables.h"

using namespace engine;

namespace {

constexpr size_t kEveryLine = 1000;

int score() { return LogicPlayer::instance()->TotalCompetitiveScores; }

const ClarewardElement& offer(int changeId) {
  return ClarewardTable::instance()->getClarewardElement(changeId);
}

}  // namespace

bool CompetitiveScoreExchangeLayer::init() {
  loadLayout("cocosui/jifenlingjiang_1.json", TouchPriority::Window);
  m_blankRow = Layout::load("cocosui/jifen_item.json");
  m_layout.setText("dylab_scores", score());
  m_layout.onTap("dybtn_buy", [this] { menuExchangeEvent(); });
  m_layout.onTap("dybtn_close", [this] { menuCloseEvent(); });
  loadRes();
  return true;
}

void CompetitiveScoreExchangeLayer::loadRes() {
  ListView& list = m_layout.list("dylv_reward");
  // The ids must be complete before the grid is filled, since both callbacks index into them.
  m_ids.clear();
  for (const ClarewardElement& row : ClarewardTable::instance()->getAllClarewardElement()) {
    m_ids.push_back(row.change_id);
  }
  m_grid.attach(list, {PagedGrid::columnsOf(list), kEveryLine, m_blankRow.root().size()},
                [this](size_t index) { selected(m_ids[index]); });
  m_grid.fill(m_ids.size(), [this](size_t index) { return createShow(m_ids[index]); });
}

PagedGrid::Cell CompetitiveScoreExchangeLayer::createShow(int changeId) {
  const ClarewardElement& row = offer(changeId);
  const Layout& item = m_rows.emplace_back(m_blankRow.clone());
  Widget& touchArea = item.get("dyimg_bg");
  touchArea.setTouchable(true);
  touchArea.setUserData(changeId);
  ImageView& icon = item.image("dyimg_icon");
  icon.load(ItemTable::instance()->getItemElement(row.item_id).RESOURCES);
  icon.setTag(row.item_id);
  // The icon takes no touches itself, leaving them to the background, which is the cell's touch
  // area.
  icon.setTouchable(false);
  item.setText("dylab_material", row.des);
  item.setText("dylab_num", row.num);
  item.setText("dylab_need_score", row.score);
  return {&item.root(), &touchArea, &item.get("dyimg_select")};
}

void CompetitiveScoreExchangeLayer::selected(int changeId) { m_changeId = changeId; }

void CompetitiveScoreExchangeLayer::menuExchangeEvent() {
  const ClarewardElement& row = offer(m_changeId);
  // Nothing chosen, or an offer that the table no longer has.
  if (!row.valid) return GameMainScene::showTips(uiText("qing_xian_xuan_ze_dui_huan_wu_pin"));
  // A score equal to the price is enough; a lower one is turned down here without a request.
  if (score() < row.score) {
    return GameMainScene::showTips(uiText("nin_de_dui_huan_ji_fen_bu_zu"));
  }
  const auto ladderScore = [] { return int64_t{score()}; };
  // The ladder score is handed over as a value expected to fall, the sign of an exchange that went
  // through.
  whenAnsweredMoved(ArenaModule::instance()->requestCompetitiveSocreExchange(m_changeId),
                    {{ladderScore, Move::Fall}}, [this](bool agreed) {
                      // Read again when the callback runs, so the label shows the current score
                      // whether or not the exchange was agreed; the tip appears only if it was.
                      m_layout.setText("dylab_scores", score());
                      if (agreed)
                        GameMainScene::showTips(uiText("gong_xi_nin_dui_huan_cheng_gong"));
                    });
}
