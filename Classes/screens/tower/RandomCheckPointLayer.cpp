/*
 * Lists the Dan challenge's levels and takes the player into a map drawn at random from the chosen
 * one. A transfer draws the map and asks the server for a fresh challenge, and flags then carry
 * the work between two timers: one starts the roulette, the other waits for the server's state and
 * shows the map's card. Tapping the card opens the tile map, whose callbacks lead back to the Dan
 * challenge. The choice of level is locked from the draw until the roulette is removed.
 */
#include "Classes/screens/tower/RandomCheckPointLayer.h"

#include <algorithm>
#include <array>

#include "Classes/modules/MainCityModule.h"
#include "Classes/modules/TradeModule.h"
#include "Classes/player/LogicPlayer.h"
#include "Classes/screens/tilemap/TmxMapLayer.h"
#include "Classes/ui/Screens.h"
#include "Classes/ui/boxes/UITipLayer.h"
#include "Classes/ui/goods/Countdown.h"
#include "Classes/ui/goods/DiamondCheck.h"
#include "Classes/ui/goods/HoldTip.h"
#include "Classes/ui/goods/VipUtill.h"
#include "Classes/ui/kit/Texts.h"
#include "Classes/ui/root/GameMainScene.h"
#include "Classes/ui/servant/ServantLook.h"
#include "cscommon/base/SysRandom.h"
#include "cscommon/lookups/DanRules.h"
#include "cscommon/lookups/TableUtil.h"
#include "cscommon/lookups/VipTableUtil.h"
#include "cscommon/tables/ItemTables.h"
#include "cscommon/tables/ServantTables.h"
#include "engine/armature/Armature.h"

using namespace engine;

namespace {

constexpr float kStatusSeconds = 0.2f;
constexpr float kRouletteSeconds = 0.1f;
constexpr float kAfterRouletteSeconds = 1;
constexpr int kBoxZ = 10;
constexpr int kTopUpZ = 100;
constexpr int kShortageZ = 100;
constexpr int kShortageTopUpZ = 20;
constexpr int kRouletteZ = 100;
constexpr int kCardZ = 500;
constexpr int kOpaque = 255;
constexpr int kRewardSlots = 3;
constexpr int kCardSlots = 5;
// Marks an empty monster or reward column, and a challenge without a map or a last monster.
constexpr int kNone = -1;
constexpr int kFirstScrolledLevel = 4;
constexpr float kLevelsPerScroll = 6.5f;
constexpr char kEmptySlot[] = "cocosui/cy_di00.png";

LogicPlayer& player() { return *LogicPlayer::instance(); }

const DanElement& danOf(int level) { return DanTable::instance()->getDanElement(level); }

int mapCost() { return TableUtil::getOptionalConfig(Option::RandomCheckpointStamina); }

std::array<int, kCardSlots> monstersOf(const RamdonbattleElement& row) {
  return {row.MONSTER1, row.MONSTER2, row.MONSTER3, row.MONSTER4, row.MONSTER5};
}

std::array<int, kCardSlots> rewardsOf(const RamdonbattleElement& row) {
  return {row.REWORD1, row.REWORD2, row.REWORD3, row.REWORD4, row.REWORD5};
}

std::string numbered(std::string_view stem, int n) { return std::string(stem) + std::to_string(n); }

void showBox(Node& screen, std::string_view key) {
  screen.addChild(UITipLayer::createTip(UITipLayer::Kind::Ok, uiText(key)), kBoxZ);
}

// A screen that could not be built is null, and the present one then stays open.
void openOver(Node* screen) {
  if (screen) GameMainScene::switchActiveLayer(screen, MoneyBar::Shown);
}

}  // namespace

// Each of the four buttons works only while the close button is fully opaque. The rows are built
// before the timers start, and the status is shown once directly so that the texts do not wait for
// the first interval.
bool RandomCheckPointLayer::init() {
  loadLayout("cocosui/ciyuanzhanchang.json");
  m_layout.onTap("dybtn_close", [this] {
    if (closeIsOpaque()) GameMainScene::switchActiveLayer(Screens::hub());
  });
  m_layout.onTap("dybtn_transfer", [this] {
    if (closeIsOpaque()) transfer();
  });
  m_layout.onTap("dybtn_buy", [this] {
    if (closeIsOpaque()) buyChallenges();
  });
  m_layout.onTap("dybtn_reset", [this] {
    if (closeIsOpaque() && cooldownLeft() > 0) clearCooldown();
  });
  for (int n = 1; n <= DanRules::kMapsPerLevel; ++n) {
    m_layout.setImage(numbered("dyimg_rand", n), kEmptySlot);
  }
  for (const DanElement& dan : DanTable::instance()->getAllDanElement()) addRow(dan.ID);

  every(kStatusSeconds, [this](float) { showStatus(); });
  every(kRouletteSeconds, [this](float) { startRoulette(); });
  showStatus();
  return true;
}

void RandomCheckPointLayer::onEnter() {
  LayoutLayer::onEnter();
  if (m_selected < kFirstScrolledLevel) return;
  // Levels up to 3 need no scrolling. Level 4 gives 1 / 6.5, about 15 percent, and level 10 gives
  // 7 / 6.5, which is capped at 100 percent.
  const float share = std::min(1.0f, static_cast<float>(m_selected - 3) / kLevelsPerScroll);
  m_layout.list("dylv_shilianta").jumpToPercent(share * 100);
}

// Rows above the player's level carry the lock picture but can still be selected; transfer turns
// them down.
void RandomCheckPointLayer::addRow(int level) {
  const DanElement& dan = danOf(level);
  const Layout row = Layout::load("cocosui/ciyuanzhanchangelement.json");
  Widget& background = row.get("dyimg_bg");
  background.setUserData(level);
  background.onTap([this, level] { select(level); });
  row.setImage("dyimg_grade_icon", dan.PICTURE);
  row.setText("dylab_trialname", uiText("di_ji_nan_du", level));
  row.setText("dylab_grade", dan.NAME);
  row.setVisible("dyimg_suo", player().DanLevel < level);
  if (const RamdonbattleElement* rewards = DanRules::rewardRow(dan)) {
    int n = 1;
    for (const int item : rewardsOf(*rewards)) {
      // Empty columns are skipped without using up a slot, and only the first three rewards fit.
      // Columns of -1, 12, 15, -1, 20 fill slots 1, 2 and 3.
      if (item == kNone || n > kRewardSlots) continue;
      row.setVisible(numbered("dyimg_rewardkuang", n), true);
      ImageView& icon = row.image(numbered("dyimg_rewardicon", n));
      icon.load(ItemTable::instance()->getItemElement(item).RESOURCES);
      icon.setUserData(item);
      HoldTip::attachItem(icon, *this, {}, HoldTip::RightGap::TipWidth);
      ++n;
    }
  }
  m_layout.list("dylv_shilianta").append(&row.root());
  m_rows.emplace(level, row);
}

void RandomCheckPointLayer::showDefaultSelection(int danLevel) { select(danLevel); }

// The drawn slot is looked up among the selected level's maps, so the level must not change while
// the roulette runs.
void RandomCheckPointLayer::select(int level) {
  if (m_selectionLocked || level == m_selected || !m_rows.contains(level)) return;
  // The first selection has no earlier row to unmark.
  if (m_rows.contains(m_selected)) m_rows.at(m_selected).setVisible("dyimg_select", false);
  m_selected = level;
  m_rows.at(level).setVisible("dyimg_select", true);
}

bool RandomCheckPointLayer::closeIsOpaque() const {
  return m_layout.get("dybtn_close").opacity() == kOpaque;
}

// The cooldown follows the player's own level, not the one selected in the list.
int RandomCheckPointLayer::cooldownLeft() const {
  return DanRules::cooldownLeft(danOf(player().DanLevel), player().DanPreChallengeTime,
                                player().getServerTime());
}

// Runs every 0.2 seconds. Besides refreshing the texts it waits, after the roulette, for the state
// of the new challenge to reach the player data.
void RandomCheckPointLayer::showStatus() {
  const int left = cooldownLeft();
  m_layout.setText("dylab_time", Countdown::withEmptyHours(left));
  m_layout.setText("dylab_challenge_num", player().DayLimitDanLeftChallengeTimes);
  if (!m_mapPending) return;
  const auto& challenge = player().DanChallenge;
  m_challenge = {challenge.MapId, challenge.LastMonster, challenge.Monster};
  // Only a fresh challenge passes: it has a map, no last monster and no monster bits set. Anything
  // else may be the state from before the reset, so the next run looks again.
  if (m_challenge.mapId == kNone || m_challenge.lastMonster != kNone || m_challenge.monster != 0) {
    return;
  }
  m_layout.get("dybtn_transfer").setTouchable(true);
  // Cleared before the card opens, so that the next run does not open a second one.
  m_roulettePending = m_mapPending = false;
  showCard();
}

// The checks run from the level through stamina and remaining attempts to the cooldown, and the
// first that fails decides what the player sees. Having no attempts left leads straight to the
// purchase.
void RandomCheckPointLayer::transfer() {
  if (player().DanLevel < m_selected) {
    return GameMainScene::showTips(uiText("nin_de_zhi_jie_hai_cha_de_yuan_ne"));
  }
  // A draw is already waiting for its roulette, and a second one would replace its slot.
  if (m_roulettePending) return;
  if (player().BasePhysical < mapCost()) return showBox(*this, "nin_de_ti_li_bu_zu");
  if (player().DayLimitDanLeftChallengeTimes <= 0) return buyChallenges();
  if (cooldownLeft() > 0) return showBox(*this, "tiao_zhan_leng_que_shi_jian");
  const auto maps = DanRules::levelMaps(m_selected);
  if (maps.size() < DanRules::kMapsPerLevel) return;  // nothing selected, or a short table
  m_selectionLocked = m_roulettePending = true;
  m_slot = SysRandom::clampedDraw(DanRules::kMapsPerLevel);
  // Sent before the roulette starts, so the answer can arrive while it plays.
  MainCityModule::instance()->requestChallengeReset(maps[m_slot]->MAP);
  showStatus();
}

// Polled every 0.1 seconds; clearing the flag at once gives each draw a single roulette.
void RandomCheckPointLayer::startRoulette() {
  if (!m_roulettePending) return;
  m_roulettePending = false;
  // The button stays dead until showStatus finds the new challenge and turns it on again.
  m_layout.get("dybtn_transfer").setTouchable(false);
  // Slots count from 0 but the pictures from 1, so slot 0 is "dyimg_rand1".
  ImageView& slot = m_layout.image(numbered("dyimg_rand", m_slot + 1));
  Armature* roulette = Armature::create("cocosui/ciyuanzc.ExportJson", "ciyuanzc");
  roulette->setName("dyarm_roulette");
  roulette->setPosition(slot.position());
  // The wheel is the slots' own parent: the level list's rows hold a "dyimg_bg" of their own.
  slot.parent()->addChild(roulette, kRouletteZ);
  roulette->play(0, Armature::Repeat::Once);
  // The roulette may be gone by the time the delayed step runs, so that step holds it weakly and
  // checks before removing it.
  const Weak<Armature> weak(roulette);
  roulette->onComplete([this, weak, &slot] {
    const auto maps = DanRules::levelMaps(m_selected);
    if (static_cast<size_t>(m_slot) < maps.size()) slot.load(maps[m_slot]->BGLITTLE);
    after(kAfterRouletteSeconds, [this, weak](float) {
      m_selectionLocked = false;
      if (Armature* armature = weak.get()) armature->removeFromParent();
      // Set only now, so the card cannot cover the running roulette even when the server's state
      // came early.
      m_mapPending = true;
    });
  });
}

// Shows the drawn map's fighters, rewards and stamina cost; a slot beyond the level's maps shows
// nothing.
void RandomCheckPointLayer::showCard() {
  const auto maps = DanRules::levelMaps(m_selected);
  if (static_cast<size_t>(m_slot) >= maps.size()) return;
  const RamdonbattleElement& map = *maps[m_slot];
  const Layout card = addLayout("cocosui/suijiguanka_2.json", TouchPriority::Dialog, kCardZ);
  card.setImage("dyimg_bg", map.BG);
  card.get("dyimg_bg").onTap([this] { enterMap(); });
  card.setText("dylab_checkpoint_name", map.NAME);
  card.setText("dylab_checkpoint_descript", map.DES);
  card.setText("dylab_cost_phy_num", mapCost());
  card.setText("dylab_have_phy_num", player().BasePhysical);
  // All five places are hidden first, and then only the filled ones are shown.
  for (int n = 1; n <= kCardSlots; ++n) {
    for (const auto* stem :
         {"dyimg_hero_", "dyimg_hero_kuang_", "dyimg_bg_", "dyimg_prize_", "dyimg_prize_kuang_"}) {
      card.setVisible(numbered(stem, n), false);
    }
  }
  int n = 1;
  for (const int monster : monstersOf(map)) {
    // Skipped columns leave no gap: monsters in columns 1 and 3 take places 1 and 2.
    if (monster == kNone) continue;
    for (const auto* stem : {"dyimg_hero_", "dyimg_hero_kuang_", "dyimg_bg_"}) {
      card.setVisible(numbered(stem, n), true);
    }
    card.setImage(numbered("dyimg_hero_", n), ServantLook::modelOfFighter(monster).HEAD);
    ++n;
  }
  n = 1;
  for (const int item : rewardsOf(map)) {
    if (item == kNone) continue;
    card.setVisible(numbered("dyimg_prize_", n), true);
    card.setVisible(numbered("dyimg_prize_kuang_", n), true);
    card.setImage(numbered("dyimg_prize_", n),
                  ItemTable::instance()->getItemElement(item).RESOURCES);
    ++n;
  }
}

// Stamina is checked again, because it may have changed since the transfer.
void RandomCheckPointLayer::enterMap() {
  if (player().BasePhysical < mapCost()) {
    addChild(UITipLayer::createQuestion(uiText("nin_de_ti_li_bu_zu"), this,
                                        [this] {
                                          if (VipUtill::showVipTip(VipConfig::StaminaPurchases,
                                                                   player().VipLevel, this)) {
                                            addChild(Screens::buyStamina(), kTopUpZ);
                                          }
                                        }),
             kBoxZ);
    return;
  }
  // The server keeps the mask in 32 bits; it is widened with its sign.
  const int64_t mask = static_cast<int32_t>(m_challenge.monster);
  // The tower index -2 is TowerBattleLayer::kDanChallenge, which makes the battles report through
  // MainCityModule.
  openOver(TmxMapLayer::create(-2, static_cast<unsigned>(m_challenge.mapId), mask,
                               m_challenge.lastMonster, ZCCallBackTmxMapClose,
                               ZCCallBackTmxMapReset, UseRuneType::DanChallenge, {}));
}

void RandomCheckPointLayer::ZCCallBackTmxMapClose(TmxMapLayer*) {
  openOver(Screens::danChallenge(player().DanLevel));
}

// The success is reported before the screen is left; the rest is the same as an ordinary close.
void RandomCheckPointLayer::ZCCallBackTmxMapReset(TmxMapLayer* map) {
  MainCityModule::instance()->requestDanChallengeSuccess();
  ZCCallBackTmxMapClose(map);
}

void RandomCheckPointLayer::buyChallenges() {
  if (!VipUtill::showVipTip(VipConfig::RandomCheckpointPurchases, player().VipLevel, this)) return;
  const DanElement& dan = danOf(player().DanLevel);
  const int bought = player().DayLimitDanBuyChallengeTimes;
  // A negative table value is shown as 0.
  const int allowance = std::max(
      0, VipTableUtil::getVipConfig(VipConfig::RandomCheckpointPurchases, player().VipLevel));
  const auto buy = [this] {
    // The price is worked out again on confirming, from the purchases counted at that moment and
    // not from those when the box opened.
    const int price =
        DanRules::challengePrice(danOf(player().DanLevel), player().DayLimitDanBuyChallengeTimes);
    if (!DiamondCheck::affords(price, *this, kShortageZ, kShortageTopUpZ)) return;
    // Taken before the request, so the success tip appears only if the answer really raised the
    // count.
    const int before = player().DayLimitDanBuyChallengeTimes;
    whenAnswered(TradeModule::instance()->buyItem(BuyType::DanChallenges), [before] {
      if (player().DayLimitDanBuyChallengeTimes > before) {
        GameMainScene::showTips(uiText("tiao_zhan_ci_shu_gou_mai_cheng_gong"));
      }
    });
  };
  addChild(
      UITipLayer::createQuestion(uiText("jing_ji_chang_shi_lian_ta_tiao_zhan",
                                        DanRules::challengePrice(dan, bought), bought, allowance),
                                 this, buy),
      kBoxZ);
}

void RandomCheckPointLayer::clearCooldown() {
  // Fixed when the box opens: the sum in the question is the one checked on confirming, even
  // though the cooldown runs on meanwhile.
  const int price = DanRules::cooldownPrice(cooldownLeft());
  addChild(UITipLayer::createQuestion(uiText("nin_shi_fou_gou_qing_kong_tiao_zhan_cd", price), this,
                                      [this, price] {
                                        if (!DiamondCheck::affords(price, *this, kShortageZ,
                                                                   kShortageTopUpZ))
                                          return;
                                        MainCityModule::instance()->requestClearDanChallengeCD();
                                      }),
           kBoxZ);
}
