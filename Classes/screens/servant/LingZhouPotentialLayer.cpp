/*
 * Spends a servant's potential points in two ways that end in the same save request. drawSplit()
 * pays coins for a random split, which waits in m_split with m_pending set until saveAllocation()
 * sends it; spellAllocation() pays diamonds and sends a spell at once. Both work on m_current,
 * which chooseServant() may change while an answer is outstanding. A timer rewrites the current
 * values, so changes in the player state show up without a callback of their own.
 */
#include "Classes/screens/servant/LingZhouPotentialLayer.h"

#include <algorithm>

#include "Classes/modules/SpellModule.h"
#include "Classes/player/LogicPlayer.h"
#include "Classes/screens/servant/LingZhouLayer.h"
#include "Classes/screens/servant/LingZhouWidget.h"
#include "Classes/screens/servant/SpellRules.h"
#include "Classes/ui/Screens.h"
#include "Classes/ui/kit/Texts.h"
#include "Classes/ui/kit/UIUtil.h"
#include "Classes/ui/root/GameMainScene.h"
#include "Classes/ui/servant/ModelStage.h"
#include "cscommon/lookups/TableUtil.h"
#include "cscommon/tables/ServantTables.h"

using namespace engine;

namespace {

constexpr std::string_view kLayoutFile = "cocosui/lingzhou02.json";
constexpr float kRefreshSeconds = 0.3f;
constexpr float kModelScale = 0.6f;
constexpr int kSplitPoints = SpellModule::kSplitPoints;

/// The seven attributes in the order of a saved split.
struct Attribute {
  int32_t PBPlayerServantCoreWraper::*value;
  std::string_view current;
  std::string_view upgraded;
  std::string_view added;
};

// Row i belongs to m_split[i], so reordering the rows would change what a saved split means. The
// member pointer lets one loop read all seven values.
constexpr Attribute kAttributes[] = {
    {&PBPlayerServantCoreWraper::Life, "dylab_initial_hp", "dylab_upgrade_hp", "dylab_add_hp"},
    {&PBPlayerServantCoreWraper::AP, "dylab_initial_ad", "dylab_upgrade_ad", "dylab_add_ad"},
    {&PBPlayerServantCoreWraper::PD, "dylab_initial_df", "dylab_upgrade_df", "dylab_add_df"},
    {&PBPlayerServantCoreWraper::MP, "dylab_initial_ap", "dylab_upgrade_ap", "dylab_add_ap"},
    {&PBPlayerServantCoreWraper::MD, "dylab_initial_pf", "dylab_upgrade_pf", "dylab_add_pf"},
    {&PBPlayerServantCoreWraper::Crit, "dylab_initial_crt", "dylab_upgrade_crt", "dylab_add_crt"},
    {&PBPlayerServantCoreWraper::Dodge, "dylab_initial_dg", "dylab_upgrade_dg", "dylab_add_dg"},
};

LogicPlayer& player() { return *LogicPlayer::instance(); }

int splitPrice() { return TableUtil::getOptionalConfig(Option::RandomPotentialCoins); }
int spellPrice() { return TableUtil::getOptionalConfig(Option::SpellPotentialPrice); }

}  // namespace

bool LingZhouPotentialLayer::init() {
  loadLayout(kLayoutFile);
  m_layout.onTap("dybtn_cls", [] {
    GameMainScene::switchActiveLayer(Screens::hub(), MoneyBar::Shown, Music::PlayMain);
  });
  m_layout.onTap("dybtn_save", [this] { saveAllocation(); });
  onPaidTap(m_layout, "dybtn_rand", [this] { return drawSplit(); });
  onPaidTap(m_layout, "dybtn_fixed", [this] { return spellAllocation(); });
  m_layout.setImage("dyimg_potential", "cocosui/tt_biaoqian02.png");
  ImageView& create = m_layout.image("dyimg_create");
  create.setTouchable(true);
  create.load("cocosui/tt_biaoqian01.png");
  create.onTap([] {
    GameMainScene::switchActiveLayer(LingZhouLayer::create(std::string(LingZhouLayer::kEmptyIcon)));
  });
  m_stage = ModelStage::create({.scale = kModelScale});
  m_layout.get("dyimg_model").addChild(m_stage);
  m_heads.attach(m_layout.list("dylv_hero"), [this](int packIndex) { chooseServant(packIndex); });

  // The stage and the head list have to be set up by now, as showServant() fills the list and
  // shows the first servant's model.
  showServant();
  // No spell is selected yet, and 0 makes showSpell() pick the first owned one.
  showSpell(0);
  clearNewUpLab();
  return true;
}

void LingZhouPotentialLayer::onEnter() {
  LayoutLayer::onEnter();
  // Saving a split waits for no answer, so this timer is what brings the new values and the
  // remaining points onto the labels.
  every(kRefreshSeconds, [this](float) { updataInofmation(); });
}

// Lists the active line-up first and the rest after it, each group strongest first. With a line-up
// of 5, -1, 2 and servants 0, 2, 5, 7 owned, 5 and 2 lead in order of strength, followed by 0 and
// 7 in theirs.
void LingZhouPotentialLayer::showServant() {
  const auto lineUp = player().getBattleArray(player().BattleArrayActive);
  const auto owned = [](int packIndex) {
    const int type = player().getServantPack(packIndex).IdType;
    return type != 0 && type != -1;
  };
  std::vector<LogicServant> fighting;
  std::vector<LogicServant> others;
  for (const int packIndex : lineUp) {
    // -1 is an empty place in the line-up and is ruled out before it can be used as a pack index.
    if (packIndex != -1 && owned(packIndex)) fighting.push_back(player().getServant(packIndex));
  }
  for (int packIndex = 0; packIndex < LogicPlayer::getMaxServantNum(); ++packIndex) {
    if (owned(packIndex) && std::ranges::count(lineUp, packIndex) == 0) {
      others.push_back(player().getServant(packIndex));
    }
  }
  std::ranges::stable_sort(fighting, SpellRules::strongestFirst);
  std::ranges::stable_sort(others, SpellRules::strongestFirst);
  fighting.insert(fighting.end(), others.begin(), others.end());
  // Read before the list is moved into fill(), after which the vector can no longer be relied on.
  // With no servants m_current is -1, and hasServant() then stops the paid actions and the save.
  m_current = fighting.empty() ? -1 : fighting.front().getPackIndex();
  m_heads.fill(std::move(fighting));
  m_heads.addPage();
  m_heads.markOnly(m_current);
  updataLeftAnimation();
  updataInofmation();
}

void LingZhouPotentialLayer::chooseServant(int packIndex) {
  m_current = packIndex;
  m_heads.markOnly(packIndex);
  updataLeftAnimation();
  updataInofmation();
}

void LingZhouPotentialLayer::updataLeftAnimation() {
  if (hasServant()) m_stage->show(player().getServantPack(m_current).IdType);
}

void LingZhouPotentialLayer::updataInofmation() {
  if (!hasServant()) return;
  const auto servant = player().getServantPack(m_current);
  for (const Attribute& attribute : kAttributes) {
    m_layout.setText(attribute.current, "+" + std::to_string(servant.*attribute.value));
  }
  m_layout.setText("dylab_rand_all", kSplitPoints);
  m_layout.setText("dylab_point", servant.PotentialPoint);
  m_layout.setText("dylab_rand_cost", splitPrice());
  m_layout.setText("dylab_fixed_cost", spellPrice());
}

void LingZhouPotentialLayer::showSpell(int left) {
  ListView& list = m_layout.list("dylv_lingzhou");
  list.clear();
  const auto owned = SpellRules::ownedSpells(player().SpellPack, m_selectedSpell, left);
  // With none left the selection is dropped and passes to the first owned spell; with 2 left it
  // stays. If nothing is owned it remains -1, which makes spellAllocation() refuse.
  if (left < 1) m_selectedSpell = -1;
  if (m_selectedSpell == -1 && !owned.empty()) m_selectedSpell = owned.front().id;
  for (const SpellRules::SpellEntry& entry : owned) {
    const SpellElement& row = SpellTable::instance()->getSpellElement(entry.id);
    LingZhouWidget* spell = LingZhouWidget::create();
    spell->setId(entry.id);
    spell->setImage(row.RESOURCES);
    spell->setNameText(row.NAME);
    spell->setShuXing(row.ADDATTRIBUTE, row.VALUE);
    spell->setLingZhouNum(entry.count);
    spell->setSelected(entry.id == m_selectedSpell);
    Widget& touchArea = spell->fetchServantIcon();
    touchArea.setTouchable(true);
    touchArea.setUserData(entry.id);
    // The id is copied into the handler, as the entries are gone once showSpell() returns.
    UIUtil::onClick(touchArea, [this, id = entry.id] { chooseSpell(id); });
    list.append(spell);
  }
  const SpellElement& chosen = SpellTable::instance()->getSpellElement(m_selectedSpell);
  m_layout.setText("dylab_spellvalue", chosen.valid ? std::to_string(chosen.VALUE) : "");
}

// Moves the highlight over the existing rows without rebuilding the list. Rows that are not spell
// widgets are passed over.
void LingZhouPotentialLayer::chooseSpell(int spellId) {
  m_selectedSpell = spellId;
  ListView& list = m_layout.list("dylv_lingzhou");
  for (size_t index = 0; index < list.rowCount(); ++index) {
    if (auto* spell = dynamic_cast<LingZhouWidget*>(list.row(index))) {
      spell->setSelected(spell->getId() == spellId);
    }
  }
  m_layout.setText("dylab_spellvalue", SpellTable::instance()->getSpellElement(spellId).VALUE);
}

void LingZhouPotentialLayer::clearNewUpLab() const {
  for (const Attribute& attribute : kAttributes) {
    m_layout.setText(attribute.upgraded, "");
    m_layout.setText(attribute.added, "");
  }
}

int LingZhouPotentialLayer::drawSplit() {
  if (!hasServant()) return 0;
  if (player().getServantPack(m_current).PotentialPoint < kSplitPoints) {
    GameMainScene::showTips(uiText("qian_li_dian_bu_zu"));
    return 0;
  }
  if (player().MoneyCoin < splitPrice()) {
    GameMainScene::showTips(uiText("jin_bi_bu_zu"));
    return 0;
  }
  // The split is drawn and shown before the server answers. If the coins have not fallen by the
  // answer, the callback withdraws it, and saveAllocation() asks for a new draw.
  m_pending = true;
  const uint16_t request = SpellModule::instance()->requestGetOutPotentailPoint();
  randomAllocation();
  // A split whose price the server did not take is no split.
  whenAnsweredMoved(request, {{[] { return int64_t{player().MoneyCoin}; }, Move::Fall}},
                    [this](bool paid) {
                      if (paid) return;
                      m_pending = false;
                      m_split = {};
                      clearNewUpLab();
                    });
  return request;
}

// Writes a preview and leaves the servant's record alone. With Life at 100 and 5 points in the
// first share, the labels read 105 and +5.
void LingZhouPotentialLayer::randomAllocation() {
  m_split = SpellRules::randomSplit();
  const auto servant = player().getServantPack(m_current);
  for (size_t i = 0; i < m_split.size(); ++i) {
    const Attribute& attribute = kAttributes[i];
    m_layout.setText(attribute.upgraded, servant.*attribute.value + m_split[i]);
    m_layout.setText(attribute.added, "+" + std::to_string(m_split[i]));
  }
}

void LingZhouPotentialLayer::saveAllocation() {
  if (!hasServant()) return;
  if (!m_pending) return GameMainScene::showTips(uiText("qing_xian_ti_qu_qian_li_dian"));
  // The split may have been drawn for another servant, with more points.
  if (player().getServantPack(m_current).PotentialPoint < kSplitPoints) {
    return GameMainScene::showTips(uiText("qian_li_dian_bu_zu"));
  }
  // The split is copied into the request before it is zeroed below. Clearing m_pending without
  // waiting for the answer means that a second tap gets the tip and does not send the split twice.
  SpellModule::instance()->requestSaveHeroData({m_split.begin(), m_split.end()}, m_current,
                                               SpellModule::kNoSpell, kSplitPoints);
  m_split = {};
  clearNewUpLab();
  m_pending = false;
}

// A spell costs diamonds and also as many potential points as its VALUE: with a VALUE of 30, a
// servant holding 25 points is refused.
int LingZhouPotentialLayer::spellAllocation() {
  if (!hasServant()) return 0;
  if (m_selectedSpell == -1) {
    GameMainScene::showTips(uiText("ling_zhou_shu_liang_bu_zu_zhao_huan"));
    return 0;
  }
  const SpellElement& row = SpellTable::instance()->getSpellElement(m_selectedSpell);
  // Kept apart from m_current, which a tap may change before the answer: the callback has to
  // measure the points of the servant the request was sent for.
  const int current = m_current;
  if (player().getServantPack(current).PotentialPoint < row.VALUE) {
    GameMainScene::showTips(uiText("qian_li_dian_bu_zu"));
    return 0;
  }
  if (player().MoneyDiamond < spellPrice()) {
    GameMainScene::showTips(uiText("zuan_shi_bu_zu"));
    return 0;
  }
  clearNewUpLab();
  // A spell spends its own points: the pending split is not sent with it.
  const uint16_t request = SpellModule::instance()->requestSaveHeroData(
      std::vector<int>(SpellModule::kAttributes), current, m_selectedSpell, row.VALUE);
  whenAnsweredMoved(
      request,
      {{[current] { return int64_t{player().getServantPack(current).PotentialPoint}; },
        Move::Fall}},
      [this](bool spent) {
        if (spent) GameMainScene::showTips(uiText("qian_li_dian_fen_pei_cheng_gong"));
        // The remaining count decides whether the selection survives: going from 3 to 2 keeps the
        // spell, from 1 to 0 moves on to the first owned one. The list is rebuilt even when no
        // points were spent.
        showSpell(player().getSpellData(m_selectedSpell).Count);
        updataInofmation();
      });
  return request;
}
