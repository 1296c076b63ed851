/*
 * Shows the corps's sciences as rows, details the chosen one in a side panel and sends donations
 * for it. init makes the first three rows, and setCorpData fills them, chooses the first and
 * brings the rest one tick later. The side panel takes its texts from the row and not from the
 * tables, so a row has to be filled before upDateLeft shows it. donate checks and sends, then
 * updateDonation polls until the request is over and renews the row and the panel. m_selected
 * links these steps.
 */
#include "Classes/screens/corps/CorpScienceUI.h"

#include "Classes/modules/CorpsModule.h"
#include "Classes/player/LogicPlayer.h"
#include "Classes/ui/boxes/UITipLayer.h"
#include "Classes/ui/kit/Texts.h"
#include "Classes/ui/root/SysTipLayer.h"
#include "Classes/ui/root/WaitRequestLayer.h"
#include "cscommon/base/Arithmetic.h"
#include "cscommon/lookups/CorpsTableUtil.h"
#include "cscommon/lookups/PriceTableUtil.h"
#include "cscommon/lookups/VipTableUtil.h"
#include "cscommon/tables/SocialTables.h"

using namespace engine;

namespace {

constexpr float kPollSeconds = 0.2f;
constexpr int kFirstRows = 3;
constexpr int kBoxZ = 100000;

LogicPlayer& player() { return *LogicPlayer::instance(); }

// One table holds all sciences, and the key is made from the science and the level together.
const CorpsElement& legionRow(int skill, int level) {
  return CorpsTable::instance()->getCorpsElement(CorpsRules::legionKey(skill, level));
}

int donationLimit() {
  return VipTableUtil::getVipConfig(VipConfig::CorpsDonations, player().VipLevel);
}

}  // namespace

bool CorpScienceUI::init() {
  loadLayout("cocosui/juntuan_keji.json");
  // The overlay must exist before showRotate, which uses it without a check. It stays up until
  // setCorpData has brought the first values.
  m_busy = BusyOverlay::createOn(m_layout.root());
  showRotate();
  onPaidTap(m_layout, "dybtn_money", [this] { return donate(kCoins); });
  onPaidTap(m_layout, "dybtn_diamond", [this] { return donate(kDiamonds); });
  bindClose("dybtn_close");
  bindTab("dyimg_shop", Tab::Shop);
  bindTab("dyimg_apply", Tab::Requests);
  bindTab("dyimg_member", Tab::Members);
  m_list = &m_layout.list("dylv_mylistview");
  addRows(kFirstRows);
  return true;
}

void CorpScienceUI::addRows(int count) {
  // The upper bound makes a repeated call harmless: once kSciencesShown rows exist, a second
  // detail adds none and only refills them.
  for (int i = 0; i < count && m_rowCount < CorpsRules::kSciencesShown; ++i) {
    ScienceItemUI* row = ScienceItemUI::create("cocosui/juntuan_keji_liebiao.json");
    Panel* container = Panel::create({m_list->size().width, row->size().height});
    row->setPosition({(container->size().width - row->size().width) / 2, 0});
    container->addChild(row);
    m_list->append(container);
    m_rows[m_rowCount++] = row;
  }
}

void CorpScienceUI::setCorpData(PBCorpsDataWraper data) {
  CorpsTabLayer::setCorpData(std::move(data));
  for (int skill = 0; skill < kFirstRows; ++skill) fillRow(skill);
  hideRotate();
  // Must follow the filling of row 0, whose stored values it shows.
  upDateLeft(0);
  // The remaining rows are made on a later tick, so the first three are filled and the overlay is
  // gone before they are built.
  after(kPollSeconds, [this] {
    addRows(CorpsRules::kSciencesShown - kFirstRows);
    for (int skill = kFirstRows; skill < CorpsRules::kSciencesShown; ++skill) fillRow(skill);
  });
}

void CorpScienceUI::fillRow(int skill) {
  ScienceItemUI& row = *m_rows[skill];
  const CorpsRules::Science& science = CorpsRules::kSciences[skill];
  row.addNameLabel(std::string(science.nameKey));
  // The level comes from the player's synced sciences, while the experience below comes from the
  // corps detail.
  const int level = player().getCorpsSkills(skill).Level;
  row.setLevel(level);
  row.addLevelLabel(level);
  row.addDesLabel(std::string(science.descriptionKey));
  row.setIndex(skill);
  // The row reports a tap with its own science index, which is also its place in m_rows.
  row.onChosen([this, skill] { upDateLeft(skill); });
  row.setCurrentExp(m_detail.Skill[skill].Exp);
  fillLevelValues(row, skill, level);
  row.addCorpIcon(std::string(science.icon));
}

void CorpScienceUI::fillLevelValues(ScienceItemUI& row, int skill, int level) {
  const CorpsElement& current = legionRow(skill, level);
  row.setCurrentStr(std::string(current.DES));
  // Keys run on into the next science: the next level's row must name that level.
  const CorpsElement& next = legionRow(skill, level + 1);
  // At level 9 the row for level 10 is used if it is valid and its LV is 10. At level 10 the text
  // is empty, whatever the table holds next.
  row.setNextStr(std::string(
      level <= 9 && next.valid && next.LV == level + 1 ? next.DES : std::string_view()));
  row.setTotalExp(current.EXP);
  row.setCoinDis(current.VALUE1);
  row.setDiamDis(current.VALUE2);
  row.setCoinConsum(PriceTableUtil::getCorpsContributePrice(kCoins));
  row.setDiamConsum(PriceTableUtil::getCorpsContributePrice(kDiamonds));
}

void CorpScienceUI::upDateLeft(int index) {
  // Indexes without a row are ignored: while only three rows exist, 5 changes nothing.
  if (index < 0 || index >= m_rowCount || m_rows[index] == nullptr) return;
  // The old row is reset before the new one is marked. Choosing the same row again therefore
  // leaves it marked.
  if (m_selected != kNone) m_rows[m_selected]->setNormalState();
  m_selected = index;
  const ScienceItemUI& row = *m_rows[index];
  m_rows[index]->setSelectState();

  m_layout.setText("dylab_skillname", row.getNameStr());
  m_layout.setText("dylab_levelnum", row.getLevel());
  m_layout.setText("dylab_currentstate", row.getCurrentStr());
  m_layout.setText("dylab_nextstate", row.getNextStr());
  m_layout.bar("dypb_myprogressbar").setPercent(static_cast<float>(row.getPercent()));
  m_layout.setText("dylab_coinexp", row.getCoinDis());
  m_layout.setText("dylab_coindis", row.getCoinDis());
  m_layout.setText("dylab_diamdis", row.getDiamDis());
  m_layout.setText("dylab_diamexp", row.getDiamDis());
  m_layout.setText("dylab_consumlabel1", row.getCoinConsum());
  m_layout.setText("dylab_consumlabel2", row.getDiamConsum());
  const int limit = donationLimit();
  m_layout.setText("dylab_coinnum",
                   clampedDifference(limit, player().DayLimitCorpsContribute10Times));
  m_layout.setText("dylab_diamnum",
                   clampedDifference(limit, player().DayLimitCorpsContribute20Times));
  m_layout.setImage("dyimg_skillicon", row.getSkillIcon());
}

void CorpScienceUI::showBox(std::string_view key) {
  addChild(UITipLayer::createTip(UITipLayer::Kind::Ok, uiText(key)), kBoxZ);
}

// The checks run from the player's money to the day's limit, the science's level and the
// membership, and the first that fails tells the player and returns 0. Nothing is sent without a
// chosen science.
int CorpScienceUI::donate(int kind) {
  if (m_selected == kNone) return 0;
  const bool coins = kind == kCoins;
  const int price = PriceTableUtil::getCorpsContributePrice(kind);
  // Having exactly the price is enough, since only a smaller amount is refused.
  if ((coins ? player().MoneyCoin : player().MoneyDiamond) < price) {
    showBox(coins ? "jin_bi_bu_zu" : "zuan_shi_bu_zu");
    return 0;
  }
  if (const int limit = donationLimit(); limit >= 0) {
    const int today =
        coins ? player().DayLimitCorpsContribute10Times : player().DayLimitCorpsContribute20Times;
    // With a limit of 5, the fifth donation of a kind passes because today is still 4, and the
    // sixth is refused. Coins and diamonds are counted apart against the same limit.
    if (today >= limit) {
      SysTipLayer::showTipByIndex("juan_xian_da_dao_shang_xian");
      return 0;
    }
    if (m_rows[m_selected]->getLevel() >= CorpsTableUtil::instance()->getMaxLevel()) {
      showBox("jun_tuan_ke_ji_deng_ji_shang_xian");
      return 0;
    }
    if (CorpsModule::instance()->getReplyResult() == CorpsModule::kRemoved) {
      showRemoved();
      hideRotate();
      return 0;
    }
  }
  m_donationRequest = CorpsModule::instance()->requestCorpsUpskill(static_cast<char>(m_selected),
                                                                   static_cast<char>(kind));
  // Both buttons stay untouchable until updateDonation turns them on again, so a second donation
  // cannot start while m_donationRequest is being polled.
  setDonationTouchable(false);
  showRotate();
  // Leaves one poll at most, even if an earlier timer is still set.
  cancel(m_donationTimer);
  m_donationTimer = every(kPollSeconds, [this] { updateDonation(); });
  return m_donationRequest;
}

void CorpScienceUI::updateDonation() {
  if (WaitRequestLayer::isRequestInProcess(m_donationRequest)) return;
  // Replaces the whole detail, so the science's entry has to be overwritten after this line and
  // not before.
  m_detail = CorpsModule::instance()->getCorpsData(static_cast<uint32_t>(player().CorpsId));
  const int skill = m_selected;
  // The synced sciences hold the donation's outcome, also when a cut link took the detail.
  m_detail.Skill[skill] = player().getCorpsSkills(skill);
  ScienceItemUI& row = *m_rows[skill];
  const int level = m_detail.Skill[skill].Level;
  row.setLevel(level);
  row.addLevelLabel(level);
  row.setCurrentExp(m_detail.Skill[skill].Exp);
  // A new level changes the effect texts, the total experience and the donation terms, so they are
  // read again before upDateLeft copies them to the panel.
  fillLevelValues(row, skill, level);
  upDateLeft(skill);
  setDonationTouchable(true);
  hideRotate();
  // Without this the poll would go on and repeat the refresh on every tick, as the finished
  // request no longer holds it back.
  cancel(m_donationTimer);
}

void CorpScienceUI::setDonationTouchable(bool touchable) {
  m_layout.get("dybtn_money").setTouchable(touchable);
  m_layout.get("dybtn_diamond").setTouchable(touchable);
}

void CorpScienceUI::showRotate() {
  m_busy->setEnabled(true);
  m_busy->setVisible(true);
}

void CorpScienceUI::hideRotate() {
  m_busy->setEnabled(false);
  m_busy->setVisible(false);
}
