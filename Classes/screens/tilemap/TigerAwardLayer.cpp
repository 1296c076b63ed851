/*
 * Runs a slot machine of eight cells: init deals the prizes, extract picks the target cell, and a
 * repeating timer moves the light until it rests there. The result is therefore fixed before the
 * light starts, and the animation just leads to it. The prize is requested when the light stops,
 * and the layer then closes itself. The step timer and the won prize together tell whether a draw
 * is running or done, which blocks both a second draw and leaving.
 */
#include "Classes/screens/tilemap/TigerAwardLayer.h"

#include <fmt/core.h>

#include "Classes/modules/RandomTowerModule.h"
#include "Classes/screens/tilemap/RandomDraws.h"
#include "Classes/screens/tilemap/SecretShopLayer.h"
#include "Classes/ui/boxes/PromptBox.h"
#include "Classes/ui/kit/Texts.h"
#include "cscommon/base/SysRandom.h"
#include "cscommon/tables/WorldTables.h"

namespace {

/// The light stops on the target after three laps beyond it, the step that lights it included.
constexpr int kStopSteps = 24;
// Counted from the target like the stop, so the last six steps run at the slow pace.
constexpr int kSlowFromSteps = 18;

}  // namespace

void TigerAwardWidget::reset(int prizeId) {
  m_prizeId = prizeId;
  setSelectState(false);
  // Id 0 is the empty cell and returns before the table is asked for a row.
  if (prizeId == 0) return setPrizeState(PrizeState::Empty);
  const RandomRewardsElement& row =
      RandomRewardsTable::instance()->getRandomRewardsElement(prizeId);
  m_panel.setText("dylab_number", row.NUM1);
  m_panel.setImage("dyimg_prize", row.RESOURCES1);
  setPrizeState(PrizeState::Prize);
}

void TigerAwardWidget::setPrizeState(PrizeState state) {
  // The empty label and the three prize widgets exclude each other, so a cell can be reset either
  // way.
  const bool prize = state == PrizeState::Prize;
  m_panel.setVisible("dylab_empty", !prize);
  m_panel.setVisible("dyimg_prize", prize);
  m_panel.setVisible("dylab_number", prize);
  m_panel.setVisible("dyimg_numbg", prize);
}

void TigerAwardWidget::setSelectState(bool lit) { m_panel.setVisible("dyimg_selected", lit); }

bool TigerAwardLayer::init() {
  loadLayout("cocosui/laohudaochang.json", TouchPriority::CurrencyBar);
  m_layout.onTap("dybtn_back", [this] {
    // A won prize of -1 means no draw has finished. An empty cell gives 0, which also counts as
    // drawn, so the button stays dead while the result is shown.
    if (m_stepTimer == engine::TimerId::None && m_wonPrize == -1) close();
  });
  m_layout.onTap("dybtn_extract", [this] { extract(); });
  for (int cell = 1; cell <= RandomDraws::kCells; ++cell) {
    m_cells.push_back(
        TigerAwardWidget::create(m_layout.within(fmt::format("dypan_award{}", cell))));
  }
  initPrizeState();
  return true;
}

void TigerAwardLayer::initPrizeState() {
  const std::vector<int> cells = RandomDraws::dealCells(
      RandomDraws::drawPrizes(RandomRewardsTable::instance()->getAllRandomRewardsElement(),
                              RandomDraws::systemRand),
      RandomDraws::systemRand);
  // Both lists have kCells entries, and the light later uses the same index for the cell and its
  // prize.
  for (size_t i = 0; i < m_cells.size(); ++i) m_cells[i].reset(cells[i]);
}

void TigerAwardLayer::extract() {
  if (m_stepTimer != engine::TimerId::None || m_wonPrize != -1) return;
  m_target = SysRandom::randValue(0, RandomDraws::kCells - 1);
  m_layout.get("dybtn_extract").setBright(false);
  m_stepTimer = every(kFastStep, [this] { updateSelectAnimation(); });
}

void TigerAwardLayer::updateSelectAnimation() {
  for (TigerAwardWidget& cell : m_cells) cell.setSelectState(false);
  // The step count wraps around the cells. With target 3 the light slows at step 21 and stops at
  // step 27, and 27 % 8 is 3 again; this holds because the stop distance of 24 is a multiple of 8.
  m_cells[static_cast<size_t>(m_step) % m_cells.size()].setSelectState(true);
  // The last step lights the target itself, so the light rests on the prize that is won.
  if (m_step == m_target + kStopSteps) {
    cancel(m_stepTimer);
    m_wonPrize = m_cells[m_target].getAwardId();
    // An id without a table row, as an empty cell is meant to have, sends no request and ends with
    // the tip.
    if (RandomRewardsTable::instance()->isHasRandomRewardsElement(m_wonPrize)) {
      // Copied, because the callbacks use it after this function has returned.
      const RandomRewardsElement row =
          RandomRewardsTable::instance()->getRandomRewardsElement(m_wonPrize);
      const int request = RandomTowerModule::instance()->requestRandomTowerTigerAward(m_wonPrize);
      // The prize is announced once it has come.
      whenAnsweredMoved(
          request, {{[id = row.MATERIALID1] { return SecretShopLayer::amountOf(id); }, Move::Rise}},
          [this, row](bool agreed) {
            if (!agreed) return;
            after(kResultSeconds, [this, row] {
              addChild(PromptBox::create(
                  fmt::format("{}{}X{}", uiText("gong_xi_nin_huo_de"), row.NAME1, row.NUM1),
                  kCloseSeconds));
            });
          });
      // Runs from the moment the light stops, whether the request is agreed to or not.
      after(kResultSeconds + kCloseSeconds, [this] { close(); });
    } else {
      after(kResultSeconds, [this] { showTip(); });
    }
    return;
  }
  // Met on exactly one step, so the timer is slowed once.
  if (m_step == m_target + kSlowFromSteps) retime(m_stepTimer, kSlowStep);
  ++m_step;
}

void TigerAwardLayer::showTip() {
  addChild(PromptBox::create(uiText("xie_xie_hui_gu"), kCloseSeconds));
  after(kCloseSeconds, [this] { close(); });
}
