/*
 * Redraws one growth attribute of a servant for a fee and lets the player keep the result. Picking
 * a servant loads its wash count, figures and chart from the record. A wash draws the new value
 * locally, shows it and sends the raised count; the answer either confirms the fee or puts the
 * record's state back. Saving sends the pending draw, which lives in m_draw until the servant or
 * the attribute changes. The chart's corners are kept in world coordinates and converted when
 * drawn.
 */
#include "Classes/screens/servant/GhostWashPointLayer.h"

#include <cstdlib>

#include "Classes/modules/TrainModule.h"
#include "Classes/screens/servant/BookFeeding.h"
#include "Classes/screens/servant/ScreenLink.h"
#include "Classes/ui/boxes/UITipLayer.h"
#include "Classes/ui/goods/DiamondCheck.h"
#include "Classes/ui/kit/Texts.h"
#include "Classes/ui/servant/HeadPortrait.h"
#include "Classes/ui/servant/ModelStage.h"
#include "Classes/ui/servant/ServantLook.h"
#include "cscommon/servant/ServantGrowth.h"
#include "cscommon/servant/ServantUtil.h"
#include "engine/draw/Polygon.h"

using namespace engine;

namespace {

constexpr size_t kRowsPerPage = 4;
constexpr Size kCellSize{108, 130};
constexpr Color kChartColor{31, 187, 190, 180};
/// Over the layout, under the boxes.
constexpr int kChartZ = 1;
constexpr int kSavedBoxZ = 1000;

LogicPlayer& player() { return *LogicPlayer::instance(); }

// The balance that the fee is taken from. It is read before the request and again after the
// answer, to tell whether the wash went through.
int64_t balanceOf(const GrowWash::Fee& fee) {
  return fee.inCoins ? player().MoneyCoin : player().MoneyDiamond;
}

std::string plus(int value) { return '+' + std::to_string(value); }

}  // namespace

bool GhostWashPointLayer::init() {
  loadLayout("cocosui/hero_reset.json");
  m_layout.onTap("dybtn_close", [] { GameMainScene::switchActiveLayer(Screens::hub()); });
  linkDevelopmentTabs(m_layout,
                      {"dyimg_property", "dyimg_skill", "dyimg_allhero", "dyimg_discard"});
  for (const WashAttribute& attribute : kWashAttributes) {
    m_layout.onTap(attribute.button, [this, type = attribute.type] { chooseAttribute(type); });
  }
  onPaidTap(m_layout, "dybtn_reset", [this] { return wash(); });
  m_layout.onTap("dybtn_save", [this] { save(); });
  m_layout.setText("dylab_type", uiText(attribute().nameKey));
  m_layout.setVisible("dyimg_redpt", BookFeeding::hasAnyBook(player()));

  m_stage = ModelStage::create({.turn = false});
  m_layout.get("dyimg_respond1").addChild(m_stage);
  m_chart = Polygon::create({}, kChartColor);
  addChild(m_chart, kChartZ);
  ListView& list = m_layout.list("dylv_herolist");
  m_grid.attach(list, {PagedGrid::columnsOf(list), kRowsPerPage, kCellSize},
                [this](size_t index) { pick(index); });

  // Blanking comes before the list is filled, because filling it also shows the first servant; the
  // other way round would wipe those figures. The stage and the chart must exist by now, since
  // both steps draw on them.
  initUI();
  initHeroBags();
  isSetVisible();
  return true;
}

void GhostWashPointLayer::initUI() {
  for (const WashAttribute& attribute : kWashAttributes) m_layout.setText(attribute.valueLabel, "");
  m_layout.setText("dylab_money", "");
  m_layout.setVisible("dyimg_gold", false);
  m_layout.setVisible("dyimg_diamond", false);
  m_corners.clear();
  drawChart();
}

void GhostWashPointLayer::initHeroBags() {
  m_entries = Roster::list({.order = Roster::highestClassFirst});
  m_grid.fill(m_entries.size(),
              [this](size_t index) { return HeadPortrait::create(m_entries[index])->asCell(); });
  // Without servants the blanked labels and the empty chart stay as they are.
  if (m_entries.empty()) return;
  // Set before the grid selects, so that a pick of index 0 coming from the grid would find it
  // already selected and return.
  m_selection = m_previous = 0;
  m_grid.select(0);
  m_packIndex = m_entries[0].servant.getPackIndex();
  m_washCount = GrowWash::washCount(servant().WashPointNumber);
  upDateLeftArmation();
  selectHero();
}

// Gives a fresh copy with each call. After an answer, call it again instead of relying on a copy
// taken earlier.
PBPlayerServantCoreWraper GhostWashPointLayer::servant() const {
  return player().getServantPack(m_packIndex);
}

void GhostWashPointLayer::pick(size_t index) {
  // A tap on the servant already shown changes nothing, so a draw that is not yet saved survives
  // it.
  if (index == m_selection || index >= m_entries.size()) return;
  m_previous = std::exchange(m_selection, index);
  m_packIndex = m_entries[index].servant.getPackIndex();
  GameMainScene::hideTips();
  m_washCount = GrowWash::washCount(servant().WashPointNumber);
  upDateLeftArmation();
  selectHero();
}

void GhostWashPointLayer::upDateLeftArmation() { m_stage->show(servant().IdType); }

// Puts the screen back to what the record says and drops a pending draw. The fee comes from
// m_washCount, so callers set that first.
void GhostWashPointLayer::selectHero() {
  clearResetLabel();
  createPointVec();
  const Servant record = servant();
  m_layout.setText("dylab_fightability", record.Atk);
  showFee();
  for (const WashAttribute& attribute : kWashAttributes) {
    Label& label = m_layout.label(attribute.valueLabel);
    // Each attribute carries member pointers to its growth and tone, so one loop serves them all.
    label.setText(plus(record.*attribute.growth));
    ServantLook::colorByGrowthTone(label, record.*attribute.tone);
  }
}

void GhostWashPointLayer::showFee() {
  const GrowWash::Fee fee = GrowWash::feeOf(GrowWash::washRow(m_washCount));
  m_layout.setText("dylab_money", fee.amount);
  m_layout.setVisible("dyimg_gold", fee.inCoins);
  m_layout.setVisible("dyimg_diamond", !fee.inCoins);
}

// The label and the draw are cleared together, so a value that is no longer shown cannot be saved.
void GhostWashPointLayer::clearResetLabel() {
  m_layout.setText("dylab_new", "");
  m_draw.reset();
}

void GhostWashPointLayer::createPointVec() {
  const Servant record = servant();
  const HeroElement& hero = ServantLook::heroOf(record.IdType);
  const Vec2 centre = m_layout.get("dyimg_qixingtu").worldPosition();
  // There is one corner for each attribute, so the corner numbers in the table must stay below the
  // number of attributes.
  m_corners.assign(std::size(kWashAttributes), centre);
  for (const WashAttribute& attribute : kWashAttributes) {
    const float ratio = GrowWash::growthRatio(record.*attribute.growth, hero.*attribute.top);
    m_corners[attribute.corner] =
        GrowWash::calculatePoint(ratio, centre, m_layout.get(attribute.panel).worldPosition());
  }
  drawChart();
}

// An empty m_corners hands the polygon no corners, which is how the chart is blanked.
void GhostWashPointLayer::drawChart() {
  std::vector<Vec2> corners;
  for (const Vec2 corner : m_corners) corners.push_back(toLocal(corner));
  m_chart->setCorners(std::move(corners));
}

// Saving pairs the draw with the attribute selected at that time, so a switch has to drop the
// draw; otherwise the old value would be sent under the new type. Rebuilding the corners also
// takes back the one that the draw had moved.
void GhostWashPointLayer::chooseAttribute(int type) {
  if (type == m_washType) return;
  m_washType = type;
  Widget& marker = m_layout.get("dyimg_select");
  marker.setPosition(marker.parent()->toLocal(m_layout.get(attribute().button).worldPosition()));
  m_layout.setText("dylab_type", uiText(attribute().nameKey));
  clearResetLabel();
  if (hasServant()) createPointVec();
}

// Returns what the request gave back, or 0 when none was sent because there is no servant or the
// fee cannot be paid.
int GhostWashPointLayer::wash() {
  if (!hasServant()) {
    GameMainScene::showTips(uiText("xian_xuan_ze_ying_ling"));
    return 0;
  }
  // The fee is fixed before the count goes up, as the raised count may lead to another price. The
  // same fee is handed on to the answer.
  const GrowWash::Fee fee = GrowWash::feeOf(GrowWash::washRow(m_washCount));
  if (fee.inCoins && player().MoneyCoin < fee.amount) {
    GameMainScene::showTips(uiText("jin_bi_bu_zu"));
    return 0;
  }
  if (!fee.inCoins && !DiamondCheck::affords(fee.amount)) return 0;

  resetHero();
  // Count and balance are noted before the request goes out; taken later, they could already
  // include the wash and leave nothing to compare.
  const int countBefore = GrowWash::washCount(servant().WashPointNumber);
  const int64_t balanceBefore = balanceOf(fee);
  // With 3 washes on record the request carries 4. The raised count also prices the next wash, and
  // a refusal sets it back from the record.
  ++m_washCount;
  const int sent = TrainModule::instance()->requestWashPoint(m_packIndex, m_washCount);
  whenAnswered(sent, [this, countBefore, balanceBefore, fee] {
    answerWash(countBefore, balanceBefore, fee);
  });
  return sent;
}

// Draws a value and shows it without touching the record. Just the corner of the chosen attribute
// moves, so the other corners must already have been built for this servant.
void GhostWashPointLayer::resetHero() {
  const HeroElement& hero = ServantLook::heroOf(servant().IdType);
  const GrowWash::Draw draw = GrowWash::draw(attribute(), hero, [] { return lrand48(); });
  m_draw = draw;
  const Vec2 centre = m_layout.get("dyimg_qixingtu").worldPosition();
  m_corners[attribute().corner] =
      GrowWash::calculatePoint(GrowWash::growthRatio(draw.value, hero.*attribute().top), centre,
                               m_layout.get(attribute().panel).worldPosition());
  drawChart();
  Label& label = m_layout.label("dylab_new");
  label.setText(plus(draw.value));
  ServantLook::colorByGrowthTone(label, draw.tone);
}

// Judges the wash by comparing the count and the balance from before the request with those in the
// record now.
void GhostWashPointLayer::answerWash(int countBefore, int64_t balanceBefore, GrowWash::Fee fee) {
  const int countAfter = GrowWash::washCount(servant().WashPointNumber);
  if (!GrowWash::washCounted(countBefore, countAfter, balanceBefore, balanceOf(fee))) {
    // Refused: nothing was drawn, and the fee is still the record's.
    m_washCount = countAfter;
    return selectHero();
  }
  GameMainScene::showTips(
      uiText(fee.inCoins ? "hua_fei_jin_bi_shua_xin" : "hua_fei_zuan_shi_shua_xin", fee.amount));
  // The count was raised when the request was sent, so this shows the price of the next wash. The
  // draw stays on the screen, ready to be saved.
  showFee();
}

void GhostWashPointLayer::save() {
  GameMainScene::hideTips();
  if (!hasServant()) return GameMainScene::showTips(uiText("xian_shua_xin"));
  // A draw below 1 is treated like no draw at all.
  if (!m_draw || m_draw->value < 1) return GameMainScene::showTips(uiText("xian_shua_xin"));
  // Copied, because m_draw may be cleared or replaced before the answer arrives.
  const GrowWash::Draw draw = *m_draw;
  const WashAttribute& washed = attribute();
  // The player may pick another servant while the request is out; the answer is checked against
  // the one it was sent for.
  const int packIndex = m_packIndex;
  const int sent =
      TrainModule::instance()->requestResetGrow(packIndex, washed.type, draw.value, draw.tone);
  whenAnswered(sent, [this, draw, &washed, packIndex] {
    const Servant record = player().getServantPack(packIndex);
    // The save counts as done when the record holds both the drawn value and its tone. Otherwise
    // the draw is dropped and the record's figures are shown.
    if (record.*washed.growth != draw.value || record.*washed.tone != draw.tone) {
      return selectHero();
    }
    // Handed to the box as its callback, so the refresh and the request below wait for the box and
    // do not run with the answer itself.
    const auto afterSaving = [this, packIndex] {
      isSetVisible();
      selectHero();
      // The binding needs exactly three books, in the order small, middle, large. Their counts are
      // read when the callback runs, not when the save was sent.
      const auto [small, middle, large] = kExperienceBooks;
      const auto& items = player().ItemPack;
      TrainModule::instance()->upHeroLv(packIndex, ServantUtil::getPlayerItemCount(items, small),
                                        ServantUtil::getPlayerItemCount(items, middle),
                                        ServantUtil::getPlayerItemCount(items, large));
    };
    addChild(UITipLayer::createTip(UITipLayer::Kind::Ok, uiText("bao_cun_cheng_gong"),
                                   CallbackListener(this, afterSaving)),
             kSavedBoxZ);
  });
}
