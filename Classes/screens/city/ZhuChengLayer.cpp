/*
 * Shows the Dan level held in m_danLevel and compares it with the synced one on every frame; when
 * they differ, the conditions and both level columns are drawn again. The diamonds have a slower
 * timer of their own, because they can change while the level does not. The upgrade button checks
 * the conditions and sends a request without touching the page, whose redraw comes from the frame
 * check. The prize button opens a tip that carries the two fetch requests.
 */
#include "Classes/screens/city/ZhuChengLayer.h"

#include <algorithm>
#include <array>

#include "Classes/modules/MainCityModule.h"
#include "Classes/player/LogicPlayer.h"
#include "Classes/ui/Screens.h"
#include "Classes/ui/boxes/UITipLayer.h"
#include "Classes/ui/goods/Goods.h"
#include "Classes/ui/kit/Texts.h"
#include "Classes/ui/prize/RewardTipLayer.h"
#include "Classes/ui/root/GameMainScene.h"
#include "cscommon/base/Arithmetic.h"
#include "cscommon/lookups/DanRules.h"
#include "cscommon/lookups/TableUtil.h"
#include "cscommon/tables/PlayerTables.h"
#include "cscommon/tables/ServantTables.h"

using namespace engine;

namespace {

constexpr Color kMet{54, 244, 45, 255};
constexpr Color kUnmet{204, 0, 0, 255};
constexpr int kBoxZ = 1000;
constexpr float kDiamondPollSeconds = 2;
// The table's bonus is in tenths of a percent, and the division drops the rest: 125 is shown as
// 12%.
constexpr int kBonusPerPercent = 10;

/// The texts of the family's bonus stat, by its `attr`.
constexpr std::array kBonusKeys{"sheng_ming_li_cheng_zhang", "wu_gong_cheng_zhang",
                                "mo_gong_cheng_zhang",       "wu_fang_cheng_zhang",
                                "mo_fang_cheng_zhang",       "bao_ji_cheng_zhang",
                                "shan_bi_cheng_zhang"};

LogicPlayer& player() { return *LogicPlayer::instance(); }

const DanElement& danOf(int level) { return DanTable::instance()->getDanElement(level); }

std::string ofText(auto have, auto need) {
  return std::to_string(have) + "/" + std::to_string(need);
}

// Gathers the player's current values on each call and keeps nothing, so the colours and the
// upgrade check are both judged by the state at that moment.
DanRules::Conditions conditionsOf(const DanElement& dan) {
  return DanRules::upgradeConditions(
      dan, {.level = player().BaseLevel,
            .prestige = player().ArenaPrestige,
            .diamonds = player().MoneyDiamond,
            .passed = DanRules::passCheckpointPassed(dan, player().TaskState)});
}

// With a parent, the box belongs to that node; with null, it goes on whatever layer is active.
void showBox(std::string_view key, Node* parent) {
  UITipLayer* box = UITipLayer::createTip(UITipLayer::Kind::Ok, uiText(key));
  if (parent) {
    parent->addChild(box, kBoxZ);
  } else {
    GameMainScene::showOnActiveLayer(box, kBoxZ);
  }
}

}  // namespace

bool ZhuChengLayer::init() {
  loadLayout("cocosui/chengzhu_1.json");
  // Passes through shownLevel, as the frame check below does. Both sides of that comparison need
  // the same conversion, or a level that shownLevel alters would cause a redraw on every frame.
  m_danLevel = DanRules::shownLevel(player().DanLevel);
  m_layout.onTap("dybtn_upgrade", [this] { upgrade(); });
  m_layout.onTap("dybtn_reward", [this] { takePrize(); });
  m_layout.onTap("dybtn_close", [] { GameMainScene::switchActiveLayer(Screens::hub()); });
  m_layout.setVisible("dyimg_mark", MainCityModule::isDanPrizeDue());

  showPlayer();
  showConditions();
  showLevels();
  everyFrame([this](float) {
    if (DanRules::shownLevel(player().DanLevel) == m_danLevel) return;
    m_danLevel = DanRules::shownLevel(player().DanLevel);
    showConditions();
    showLevels();
  });
  every(kDiamondPollSeconds, [this](float) { showDiamonds(); });
  isSetVisible();
  return true;
}

void ZhuChengLayer::showPlayer() {
  const familyElement& family = familyTable::instance()->getfamilyElement(player().Family);
  m_layout.setImage("dyimg_role", family.char_icon_city2);
  m_layout.setText("dylab_player_name", player().BaseNickName);
  m_layout.setText("dylab_player_level", player().BaseLevel);
  const int need = MasterTable::instance()->getMasterElement(player().BaseLevel).EXP;
  m_layout.setText("dylab_exp", ofText(player().BaseExp, need));
  // The cast to int drops the fraction before the bar is set, so 33.3 percent fills it to 33.
  m_layout.bar("dypro_exp")
      .setPercent(static_cast<float>(static_cast<int>(percentOf(player().BaseExp, need))));
  m_layout.setText("dylab_player_account", player().AccountName);
}

// Writes each condition as "have/need", green if met and red if not; the checkpoint shows its name
// instead. For a level without a valid table row the texts are emptied, so that nothing of the
// former level remains.
void ZhuChengLayer::showConditions() {
  const DanElement& dan = danOf(m_danLevel);
  const DanRules::Conditions met = conditionsOf(dan);
  const auto paint = [this](std::string_view name, std::string text, bool isMet) {
    m_layout.setText(name, text);
    m_layout.label(name).setColor(isMet ? kMet : kUnmet);
  };
  if (!dan.valid) {
    for (const auto* name : {"dylab_level_num", "dylab_pop_num", "dylab_condition"}) {
      paint(name, "", false);
    }
  } else {
    paint("dylab_level_num", ofText(player().BaseLevel, dan.LEVEL), met.level);
    paint("dylab_pop_num", ofText(player().ArenaPrestige, dan.PRESTIGE), met.prestige);
    paint("dylab_condition",
          std::string(CheckpointTable::instance()->getCheckpointElement(dan.PASS).NAME),
          met.passed);
  }
  // The diamonds are a condition too, but have their own method so that the timer can refresh them
  // without redrawing the rest.
  showDiamonds();
}

void ZhuChengLayer::showDiamonds() {
  const DanElement& dan = danOf(m_danLevel);
  Label& label = m_layout.label("dylab_coin_num");
  // The timer can also run at a level without a valid row, so validity is tested here again.
  label.setText(dan.valid ? ofText(player().MoneyDiamond, dan.GOLD) : "");
  label.setColor(conditionsOf(dan).diamonds ? kMet : kUnmet);
}

void ZhuChengLayer::showLevels() {
  const int attr = familyTable::instance()->getfamilyElement(player().Family).attr;
  // attr counts from 1 and the array from 0: attr 1 takes the first text and attr 7 the last. An
  // attr outside that range leaves the text empty instead of reading past the array.
  const bool known = attr >= 1 && attr <= static_cast<int>(kBonusKeys.size());
  m_layout.setText("dylab_family_addtional", known ? uiText(kBonusKeys[attr - 1]) : "");
  showLevel(m_danLevel, '1');
  // The second column is capped, so at the top level both columns show the same level.
  showLevel(std::min(clampedSum(m_danLevel, 1), DanRules::kTopLevel), '2');
}

// Fills one of the two columns. Their widgets differ only in the last character, so suffix '2'
// turns "dylab_point_" into "dylab_point_2"; a widget added to one column needs its twin in the
// other. Without a valid row the level, bonus and prize texts are emptied.
void ZhuChengLayer::showLevel(int level, char suffix) {
  const DanElement& dan = danOf(level);
  const auto name = [suffix](std::string stem) { return stem + suffix; };
  m_layout.setImage(name("dyimg_danicon"), dan.PICTURE);
  m_layout.setText(name("dylab_zhijie_"), dan.NAME);
  m_layout.setText(name("dylab_point_"), dan.valid ? uiText("di_ji_nan_du", level) : "");
  const int bonus = TableUtil::getFamilyPropertyAddtional(player().Family, level);
  m_layout.setText(name("dylab_family_add_num_"),
                   dan.valid ? std::to_string(bonus / kBonusPerPercent) + "%" : "");
  m_layout.setText(name("dylab_diamond_num_"), dan.valid ? std::to_string(dan.JEWEL) : "");
  m_layout.setText(name("dylab_coin_num_"), dan.valid ? std::to_string(dan.MONEY) : "");
}

void ZhuChengLayer::upgrade() {
  // Tests the synced level itself, and comes before the conditions so that a player at the top is
  // told so and not that conditions are missing.
  if (player().DanLevel > DanRules::kTopLevel - 1)
    return showBox("yi_jing_shi_zui_gao_zhi_jie", this);
  if (!conditionsOf(danOf(m_danLevel)).all()) {
    return showBox("sheng_ji_zhi_jie_de_tiao_jian_bu_zu", nullptr);
  }
  MainCityModule::instance()->upDanLevel();
}

// Refuses if the coin prize was already fetched today. Otherwise it only builds the tip: the two
// requests, one for coins and one for diamonds, are in the callback handed to it.
void ZhuChengLayer::takePrize() {
  if (player().isSameDay(player().DanPrizeCoinFetchTime)) {
    return showBox("nin_bu_neng_ling_jiang_li!", nullptr);
  }
  // The amounts come from the level shown, so the tip agrees with the first column.
  const DanElement& dan = danOf(m_danLevel);
  auto* tip = RewardTipLayer::create(RewardTipLayer::Kind::Both, [] {
    MainCityModule::instance()->fetchDanPrizeCoin();
    MainCityModule::instance()->fetchDanPrizeDiamond();
  });
  // Reads the name back from the page's label, which showPlayer filled during init.
  tip->setName(uiText("gong_xin_nin_huo_de", m_layout.label("dylab_player_name").text()));
  tip->setDiamond(Goods::timesText(dan.JEWEL));
  tip->setCoin(Goods::timesText(dan.MONEY));
  addChild(tip, kBoxZ);
  m_layout.setVisible("dyimg_mark", false);
}
