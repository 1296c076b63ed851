/*
 * Lists the player's servants and shows the selected one with its three skills, their prices and
 * the detail of one skill. m_roster, m_entries and m_shown run in parallel, so m_selection means
 * the same servant in each. Selecting a servant or a kind redraws from m_shown and sets m_price,
 * which the upgrade then checks. The upgrade goes to the server under the busy overlay, and its
 * answer rereads the servant's record, updates m_shown and redraws.
 */
#include "Classes/screens/servant/UpSkillLayer.h"

#include <cmath>

#include "Classes/modules/TrainModule.h"
#include "Classes/screens/servant/BookFeeding.h"
#include "Classes/screens/servant/GrowthEffect.h"
#include "Classes/screens/servant/HeroUpLvLayer.h"
#include "Classes/screens/servant/ScreenLink.h"
#include "Classes/ui/boxes/BusyOverlay.h"
#include "Classes/ui/boxes/UITipLayer.h"
#include "Classes/ui/goods/Goods.h"
#include "Classes/ui/kit/Texts.h"
#include "Classes/ui/servant/HeadPortrait.h"
#include "Classes/ui/servant/ModelStage.h"
#include "Classes/ui/servant/ServantLook.h"
#include "cscommon/lookups/FightTableUtil.h"
#include "cscommon/lookups/SkillTableUtil.h"
#include "cscommon/servant/ServantGrowth.h"
#include "cscommon/servant/ServantUtil.h"

using namespace engine;
using Kind = SkillUpgrade::Kind;

namespace {

constexpr size_t kRowsPerPage = 4;
constexpr Size kCellSize{108, 130};
constexpr int kTipZ = 1000;
constexpr Color kShort{255, 0, 4};
constexpr Color kEnough{54, 244, 45};

// The layout's widget names for one kind of skill.
struct SkillWidgets {
  Kind kind;
  std::string_view icon;
  std::string_view name;
  std::string_view level;
  std::string_view materialIcon;
  std::string_view coins;
  std::string_view materials;
  std::string_view button;
};

// widgetsOf() uses the kind's number as an index, so the rows must stand in the order of the
// enum's values. The skills array in Shown is indexed the same way.
constexpr SkillWidgets kSkillWidgets[] = {
    {Kind::Hand, "dyimg_manuskill", "dylab_skill1Name", "dylab_skill1Level", "dyimg_skill1MatIcon",
     "dylab_skill1MonNum", "dylab_skill1MatNum", "dybtn_upgrade"},
    {Kind::Auto, "dyimg_autoskill", "dylab_skill2Name", "dylab_skill2Level", "dyimg_skill2MatIcon",
     "dylab_skill2MonNum", "dylab_skill2MatNum", "dybtn_upgrade1"},
    {Kind::Passive, "dyimg_skill", "dylab_skill3Name", "dylab_skill3Level", "dyimg_skill3MatIcon",
     "dylab_skill3MonNum", "dylab_skill3MatNum", "dybtn_upgrade2"}};

/// The order in which a refresh of all fills the detail, so that the hand skill stays shown.
constexpr Kind kRefreshOrder[] = {Kind::Auto, Kind::Passive, Kind::Hand};

const SkillWidgets& widgetsOf(Kind kind) { return kSkillWidgets[static_cast<size_t>(kind)]; }

LogicPlayer& player() { return *LogicPlayer::instance(); }

const SkillElement& skillRow(int id) { return SkillTable::instance()->getSkillElement(id); }

int owned(int itemId) { return ServantUtil::getPlayerItemCount(player().ItemPack, itemId); }

}  // namespace

bool UpSkillLayer::cmp(const servantInfo& a, const servantInfo& b) {
  // Tuples compare from left to right and true ranks above false, so a grade 1 servant in the
  // line-up precedes a grade 4 one outside it. Equal standings give false both ways, as a sort's
  // comparison must.
  const auto standing = [](const servantInfo& entry) {
    return std::tuple(entry.inArray, entry.packIndex == Roster::kCaptain, entry.tone, entry.level);
  };
  return standing(a) > standing(b);
}

bool UpSkillLayer::isEntered(int packIndex) { return HeroUpLvLayer::isEntered(packIndex); }

bool UpSkillLayer::init() {
  loadLayout("cocosui/yinglingjineng.json");
  m_layout.onTap("dybtn_close", [] { GameMainScene::switchActiveLayer(Screens::hub()); });
  linkDevelopmentTabs(m_layout,
                      {"dyimg_property", "dyimg_refresh", "dyimg_allhero", "dyimg_discard"});
  for (const SkillWidgets& widgets : kSkillWidgets) {
    const Kind kind = widgets.kind;
    m_layout.onTap(widgets.icon, [this, kind] { chooseKind(kind); });
    m_layout.onTap(widgets.materialIcon, [this, kind] { showSources(kind); });
    m_layout.onTap(widgets.button, [this, kind] { upgrade(kind); });
  }
  m_layout.setVisible("dyimg_redpt", BookFeeding::hasAnyBook(player()));

  m_busy = BusyOverlay::createOn(m_layout.root());
  // The overlay has just been created and stays hidden until an upgrade is sent.
  hideRotate();
  m_stage = ModelStage::createAt(m_layout.get("dyimg_model"));
  m_effect = GrowthEffect::create();
  addChild(m_effect);
  ListView& list = m_layout.list("dylv_herolist");
  // The grid needs its list and its handler before initUI() fills it.
  m_grid.attach(list, {PagedGrid::columnsOf(list), kRowsPerPage, kCellSize},
                [this](size_t index) { setSelectIndex(index); });
  initUI();
  return true;
}

void UpSkillLayer::initUI() {
  m_roster = Roster::list();
  m_entries.clear();
  m_shown.clear();
  // One pass fills both lists in the roster's order, which keeps the shared index valid. The
  // skills go in as hand, auto, passive, to match the kind's number.
  for (const ::servantInfo& entry : m_roster) {
    const LogicServant& servant = entry.servant;
    m_entries.push_back(
        {servant.getPackIndex(), servant.getTone(), servant.getLevel(), entry.inBattle});
    const auto record = servant.getServant();
    m_shown.push_back({{record.HandSkillID, record.AutoSkillID, record.PassiveSkillID}});
  }
  m_grid.fill(m_roster.size(),
              [this](size_t index) { return HeadPortrait::create(m_roster[index])->asCell(); });
  m_selection = m_previous = 0;
  // With an empty roster index 0 is no selection, and the methods below would read past the end of
  // the lists.
  if (!hasSelection()) return;
  m_grid.select(0);
  upDateLeftArmation();
  upDateSkillInfo();
}

void UpSkillLayer::setSelectIndex(size_t position) {
  // The position may come from a cell or the grid; one beyond the list changes nothing.
  if (position >= m_entries.size()) return;
  m_previous = std::exchange(m_selection, position);
  m_grid.select(position);
  upDateLeftArmation();
  upDateSkillInfo();
}

void UpSkillLayer::addLastPageHeros(size_t page) {
  HeroUpLvLayer::addLastPageHeros(m_layout.list("dylv_herolist"), m_roster, page);
}

// Needs a selection, which the callers check. Level, experience and grade are read afresh from the
// player's pack, while the passive skill's name comes from m_shown.
void UpSkillLayer::upDateLeftArmation() {
  const auto record = player().getServantPack(m_entries[m_selection].packIndex);
  m_stage->show(record.IdType);
  const int fullBar = calculateTotalExp(record.Tone, record.Level);
  m_layout.setText("dylab_exp", outOf(record.CurLevelExp, fullBar));
  // The fraction is dropped, so 99.7 percent sets the bar to 99 and it does not look full too
  // early.
  m_layout.bar("dypb_exp").setPercent(std::trunc(percentOf(record.CurLevelExp, fullBar)));
  m_layout.setText("dylab_herolv", record.Level);
  m_layout.setText("dylab_name", ServantLook::heroOf(record.IdType).NAME);
  m_layout.setText("dylab_property", skillRow(skillOf(Kind::Passive)).NAME);
  ServantLook::showQuality(m_layout.label("dylab_quality"), record.Tone);
  m_layout.setText("dylab_fightab", FightTableUtil::getFightPower(record));
  ServantLook::showGem(m_layout.image("dyimg_stone"), record.Stone);
  const std::string job = ServantLook::jobText(ServantLook::modelOf(record.IdType).JOB);
  if (!job.empty()) m_layout.setText("dylab_job", job);
}

void UpSkillLayer::upDateSkillInfo() {
  for (const SkillWidgets& widgets : kSkillWidgets) {
    const SkillElement& skill = skillRow(skillOf(widgets.kind));
    ServantLook::showSkill(m_layout.image(widgets.icon), skill.ID);
    m_layout.setText(widgets.name, skill.NAME);
    m_layout.setText(widgets.level, skill.valid ? std::to_string(skill.LV) : "");
    showPrices(widgets.kind);
  }
  // The flag is read and cleared in one step, so the full pass runs once per request. Each kind
  // overwrites the same detail widgets and m_price, which leaves the last kind of the order on
  // show.
  if (std::exchange(m_refreshAll, false)) {
    for (const Kind kind : kRefreshOrder) upDateSkillType(kind);
  } else {
    upDateSkillType(shown().kind);
  }
  // The fight power is set here as well as in upDateLeftArmation(), because after an upgrade only
  // this method runs.
  const auto record = player().getServantPack(m_entries[m_selection].packIndex);
  m_layout.setText("dylab_fightab", FightTableUtil::getFightPower(record));
}

void UpSkillLayer::showPrices(Kind kind) {
  const SkillWidgets& widgets = widgetsOf(kind);
  const SkillElement& skill = skillRow(skillOf(kind));
  const SkillUpgrade::Price price = SkillUpgrade::priceOf(skill, kind);
  // A skill at the top level has nothing to pay for: its button stays, dimmed, to say so.
  m_layout.get(widgets.button).setBright(SkillUpgrade::canRise(skill));
  Label& materials = m_layout.label(widgets.materials);
  Label& coins = m_layout.label(widgets.coins);
  m_layout.setVisible(widgets.materialIcon, price.known);
  // The coin's icon stands beside its amount.
  coins.parent()->setVisible(price.known);
  if (!price.known) {
    materials.setText("");
    coins.setText("");
    return;
  }
  Goods::showIcon(m_layout.image(widgets.materialIcon), price.itemId);
  const int have = owned(price.itemId);
  materials.setText("(" + outOf(have, price.count) + ")");
  // Owning exactly the price is enough: 5 of 5 shows green, 4 of 5 red. The coins below follow the
  // same rule.
  materials.setColor(have < price.count ? kShort : kEnough);
  coins.setText(std::to_string(price.coins));
  coins.setColor(price.coins > player().MoneyCoin ? kShort : kEnough);
}

void UpSkillLayer::upDateSkillType(Kind kind) {
  const SkillElement& skill = skillRow(skillOf(kind));
  Widget& marker = m_layout.get("dyimg_selected");
  // The icon's world position is converted into the space of the marker's parent, since the two
  // widgets need not share a parent.
  marker.setPosition(marker.parent()->toLocal(m_layout.get(widgetsOf(kind).icon).worldPosition()));
  m_layout.setText("dylab_skillname", skill.NAME);
  m_layout.setText("dylab_skilllv", skill.valid ? std::to_string(skill.LV) : "");
  m_layout.setText("dylab_skilldes", skill.TEXT);
  if (const std::string_view type = SkillUpgrade::typeKey(skill.ATCTYPE); !type.empty()) {
    m_layout.setText("dylab_skilltype", uiText(type));
  }
  const auto* table = SkillTableUtil::instance();
  for (int level = 1; level <= SkillUpgrade::kTopLevel; ++level) {
    // The key is the skill's class followed directly by the level: class 12 at level 3 gives
    // "123". A skill that is not valid blanks the effect texts instead.
    const std::string key = std::to_string(skill.CLASS) + std::to_string(level);
    m_layout.setText("dylab_lv" + std::to_string(level) + "effect",
                     skill.valid ? skillRow(table->getSkillIDByKey(key)).EFFECTDES : "");
  }
  // m_price belongs to the kind filled in last. showSources() and upgrade() read it, and so call
  // chooseKind() first.
  m_price = SkillUpgrade::priceOf(skill, kind);
}

void UpSkillLayer::chooseKind(Kind kind) {
  if (!hasSelection()) return;
  // The choice is kept per servant, so coming back to one shows the kind last chosen for it.
  shown().kind = kind;
  upDateSkillInfo();
}

void UpSkillLayer::showSources(Kind kind) {
  if (!hasSelection()) return;
  // Makes m_price that of the tapped kind; without it the sources could be those of another
  // skill's material.
  chooseKind(kind);
  addChild(Screens::materialSources(m_price.itemId));
}

void UpSkillLayer::upgrade(Kind kind) {
  if (!hasSelection()) return;
  // Redraws the detail for this kind, so that the check below uses its price and not that of the
  // kind shown before.
  chooseKind(kind);
  const SkillElement& skill = skillRow(skillOf(kind));
  // A skill above the top level ends here without a word, whereas a refusal below is explained in
  // a tip.
  if (SkillUpgrade::isAboveTop(skill)) return;
  if (const auto reason =
          SkillUpgrade::refusal(skill, m_price, player().MoneyCoin, owned(m_price.itemId))) {
    addChild(UITipLayer::createTip(UITipLayer::Kind::Ok, uiText(*reason)), kTipZ);
    return;
  }
  // Position, kind and old skill id are copied for the answer, which comes later, when another
  // servant may be selected.
  const size_t position = m_selection;
  const int packIndex = m_entries[position].packIndex;
  const int before = skill.ID;
  // The overlay goes up before the request is sent, and answerUpgrade() takes it down.
  showRotate();
  whenAnswered(TrainModule::instance()->upSkills(packIndex, static_cast<int>(kind),
                                                 SkillUpgrade::nextSkill(skill)),
               [this, position, kind, before] { answerUpgrade(position, kind, before); });
}

void UpSkillLayer::answerUpgrade(size_t position, Kind kind, int before) {
  hideRotate();
  const auto record = player().getServantPack(m_entries[position].packIndex);
  // fieldOf() gives a pointer to the record's member for this kind, so one line reads any of the
  // three skills.
  const int now = record.*SkillUpgrade::fieldOf(kind);
  // Stored even if the servant is no longer selected, so that selecting it again shows the current
  // skill.
  m_shown[position].skills[static_cast<size_t>(kind)] = now;
  // A changed id is the sign that the upgrade took place; if it is the same as before, no effect
  // plays.
  if (now != before) m_effect->playSkillUp();
  // The panels show the selected servant only, so an answer for another one must not redraw them.
  if (position == m_selection) upDateSkillInfo();
}

void UpSkillLayer::showRotate() {
  m_busy->setEnabled(true);
  m_busy->setVisible(true);
}

void UpSkillLayer::hideRotate() {
  m_busy->setEnabled(false);
  m_busy->setVisible(false);
}
