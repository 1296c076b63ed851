/*
 * Runs one chapter's checkpoint screen, where the panel, the challenge and the sweep all work on
 * m_selected. Taps only start things: a challenge opens a search for assists, a sweep sends a
 * request. Polling moves them on, with updateFriendInfo asking the search and update watching the
 * battle, the assist layer and the sweep. A challenge passes from search to assist layer to
 * battle, and each stage is cleared from its member as the next begins. After a battle this screen
 * is replaced by a new one, which reads the changed progress afresh.
 */
#include "Classes/screens/story/SelGuankaDetailLayer.h"

#include <utility>

#include "Classes/modules/FriendAssistModule.h"
#include "Classes/player/LogicPlayer.h"
#include "Classes/player/PlayerModule.h"
#include "Classes/screens/story/CheckPointItem.h"
#include "Classes/screens/story/FightPurchase.h"
#include "Classes/screens/story/GuanKaFriendAssistLayer.h"
#include "Classes/screens/story/MyMainTaskBattleLayer.h"
#include "Classes/screens/story/SaoDangLayer.h"
#include "Classes/screens/story/SelGuankaLayer.h"
#include "Classes/ui/goods/DiamondCheck.h"
#include "Classes/ui/goods/Goods.h"
#include "Classes/ui/goods/HoldTip.h"
#include "Classes/ui/goods/VipUtill.h"
#include "Classes/ui/kit/Answer.h"
#include "Classes/ui/kit/Texts.h"
#include "Classes/ui/kit/UIUtil.h"
#include "Classes/ui/root/GameMainScene.h"
#include "Classes/ui/servant/ModelStage.h"
#include "Classes/ui/widgets/UI_MyListView.h"
#include "cscommon/tables/WorldTables.h"
#include "platform/Analytics.h"

using namespace engine;
using StoryRules::Obstacle;

namespace {

constexpr TabBar::Tab kTabs[] = {{"dyimg_jiandan", static_cast<int>(Difficulty::Simple)},
                                 {"dyimg_putong", static_cast<int>(Difficulty::Normal)},
                                 {"dyimg_jingying", static_cast<int>(Difficulty::Elite)}};
constexpr std::string_view kRewardIcons[] = {"dyimg_reward1", "dyimg_reward2", "dyimg_reward3",
                                             "dyimg_reward4"};

constexpr float kCooldownSeconds = 1;
constexpr float kAssistPollSeconds = 0.2f;
constexpr float kBossScale = 1.7f;
/// From the stage to where this screen waits during a battle.
constexpr Vec2 kParkingOffset{-kStageSize.width, -kStageSize.height};

/// "Battle lost", as the analytics service knows it.
constexpr std::string_view kDefeatCause = "战斗失败";

constexpr int kAssistLayerZ = 6;
constexpr int kWindowZ = 100;
constexpr int kNoticeZ = 200;
/// On the assist layer.
constexpr int kBossZ = 4;

int vipLevel() { return LogicPlayer::instance()->VipLevel; }

void showNotice(std::string_view text) {
  GameMainScene::showOnActiveLayer(UITipLayer::createTip(UITipLayer::Kind::Ok, text), kNoticeZ);
}

// fightsLeft() is dereferenced only when terms() gives a daily limit, so the two must agree on
// which checkpoints are limited.
std::string fightsText(const Checkpoint& checkpoint) {
  const std::optional<int> perDay = checkpoint.terms().fightsPerDay;
  return perDay ? outOf(*checkpoint.fightsLeft(), *perDay) : uiText("bu_xian_ci_shu");
}

// A servant's icon is shown like an item's, but its id is not stored: the user data holds item ids
// or kNone.
void showReward(ImageView& icon, int id) {
  icon.setVisible(id != Goods::kNone);
  icon.setUserData(Goods::isItem(id) ? id : Goods::kNone);
  Goods::showIcon(icon, id);
}

}  // namespace

bool SelGuankaDetailLayer::init(int chapter) {
  m_selected.chapter = chapter;
  loadLayout("cocosui/jiaowai_xiaoditu.json");
  m_layout.onTap("dybtn_close", [] { GameMainScene::switchActiveLayer(SelGuankaLayer::create()); });
  m_tabs.attach(m_layout, kTabs, [this](int star) {
    setCheckPointTypeAndSelected(static_cast<Difficulty>(star), Checkpoint::kAnySection);
  });
  for (const std::string_view icon : kRewardIcons) HoldTip::attachItem(m_layout.get(icon), *this);
  // The rows must exist before switchToChekPoint runs, as it marks them playable and selected by
  // their numbers.
  addRows();
  setshowFriendAssistLayer(false);
  switchToChekPoint(Checkpoint::kAnySection);

  everyFrame([this](float seconds) { update(seconds); });
  every(kAssistPollSeconds, [this] { updateFriendInfo(); });
  isSetVisible();
  return true;
}

void SelGuankaDetailLayer::switchTo(const Checkpoint& checkpoint, Music music) {
  SelGuankaDetailLayer* screen = create(checkpoint.chapter);
  // init has already selected a section by now; this call replaces that choice with the wanted
  // difficulty and section.
  screen->setCheckPointTypeAndSelected(checkpoint.difficulty, checkpoint.section);
  GameMainScene::switchActiveLayer(screen, MoneyBar::Shown, music);
}

void SelGuankaDetailLayer::update(float seconds) {
  watchBattle();
  watchAssistLayer();
  watchSweep();
  // Keeps falling below zero while nothing happens, which is harmless because startCooldown only
  // tests whether it is positive.
  m_cooldown -= seconds;
}

// The list and the information panel

void SelGuankaDetailLayer::addRows() {
  for (const CheckpointElement& checkpoint : StoryRules::sectionsOf(m_selected.chapter)) {
    // Counted, since a gap in the table leaves a row that has no number.
    const int section = static_cast<int>(m_rows.size()) + 1;
    CheckPointItem* row = CheckPointItem::create(checkpoint.ID);
    m_rows[section] = row;
    UIUtil::onClick(row->background(), [this, section] { select(section); });
    // Both buttons act on the current selection, not on the section of the row they sit in.
    UIUtil::onClick(row->getTiaoZhanBt(), [this] { challenge(); });
    UIUtil::onClick(row->getSaoDangBt(), [this] { sweep(); });
    m_layout.list("dylv_guanka").append(row);
  }
}

void SelGuankaDetailLayer::setCheckPointTypeAndSelected(CheckPointType difficulty, int section) {
  // Stored first, because switchToChekPoint uses the difficulty to work out which rows are
  // playable and which section is the last of them.
  m_selected.difficulty = difficulty;
  m_tabs.select(m_selected.star());
  switchToChekPoint(section);
}

void SelGuankaDetailLayer::switchToChekPoint(int section) {
  for (const auto& [listed, row] : m_rows) {
    row->setChallengeState(
        Checkpoint{m_selected.chapter, listed, m_selected.difficulty}.isPlayable());
  }
  if (section == Checkpoint::kAnySection) {
    section = StoryRules::lastPlayableSection(m_selected.chapter, m_selected.difficulty);
  }
  select(section);
  // Sections count from 1 and list indexes from 0, so section 3 becomes index 2.
  UI_MyListView(m_layout.list("dylv_guanka")).setCurSelectedIndex(section - 1);
}

void SelGuankaDetailLayer::select(int section) {
  // A challenge was checked for the old selection only, and a touch may end after it has begun.
  if (m_assistLayer) return;
  // A search still running belongs to the earlier selection. Dropping it means updateFriendInfo
  // opens no assist layer for it, even when the same section is tapped again.
  m_assistSearch.reset();
  m_selected.section = section;
  for (const auto& [listed, row] : m_rows) row->setSelectedState(listed == section);
  showCheckPointmessage();
}

void SelGuankaDetailLayer::showCheckPointmessage() {
  const CheckpointElement& row = m_selected.row();
  m_layout.setText("dylab_guanka_name", row.NAME);
  m_layout.setEnabled("dyimg_info_bottom", row.valid);

  const CheckpointTerms terms = m_selected.terms();
  m_layout.setText("dylab_fight_num_current", fightsText(m_selected));
  m_layout.setText("dylab_physical", terms.stamina);
  m_layout.setVisible("dyLab_tongguo", m_selected.isPassed());
  m_layout.setVisible("dylab_no_tongguo", !m_selected.isPassed());
  m_layout.setText("dylab_coin_num", Goods::timesText(terms.coins));
  m_layout.setText("dyLab_exp", Goods::gainText(terms.exp));
  // The index is shared with kRewardIcons, so the terms must not hold more drops than there are
  // icons, which is four.
  for (size_t i = 0; i < terms.drops.size(); ++i) {
    showReward(m_layout.image(kRewardIcons[i]), terms.drops[i].id);
  }
}

// What a challenge and a sweep have in common

bool SelGuankaDetailLayer::startCooldown() {
  if (m_cooldown > 0 || m_assistLayer) return false;
  // Set before the caller looks for obstacles, so a refused challenge or sweep also holds back
  // both actions for a second.
  m_cooldown = kCooldownSeconds;
  return true;
}

void SelGuankaDetailLayer::tell(Obstacle obstacle) {
  switch (obstacle) {
    // No notice here: switchToChekPoint has already told each row whether it is playable.
    case Obstacle::Locked: return;
    case Obstacle::TooLittleStamina: return showNotice(uiText("nin_de_ti_li_bu_zu"));
    case Obstacle::NotPassed:
      return showNotice(uiText("xu_yao_quan_bu_tong_guan_cai_ke_yi_sao_dang"));
    case Obstacle::NoFightsLeft: return offerFights();
  }
}

void SelGuankaDetailLayer::offerFights() {
  const FightPurchase& purchase = FightPurchase::of(m_selected.difficulty);
  if (!VipUtill::showVipTip(purchase.vipLimit, vipLevel(), this)) return;
  const std::string offer =
      uiText("gou_mai_guan_qia_tiao_zhan_ci_shu", FightPurchase::price(), purchase.boughtToday(),
             VipTableUtil::getVipConfig(purchase.vipLimit, vipLevel()));
  addChild(UITipLayer::createQuestion(offer, this, [this] { buyFights(); }), kWindowZ);
}

void SelGuankaDetailLayer::buyFights() {
  const FightPurchase& purchase = FightPurchase::of(m_selected.difficulty);
  // The question may have stood open for a while, so the VIP check is made again with the level at
  // the moment of the answer.
  if (!VipUtill::showVipTip(purchase.vipLimit, vipLevel(), this)) return;
  if (!DiamondCheck::affords(FightPurchase::price(), *this, kWindowZ, purchase.shortageBox)) return;
  // Success is read from the count, not from the answer: 0 before and 1 after shows the tip, an
  // unchanged count shows none. The panel is refreshed in both cases.
  whenAnswered(purchase.send(m_selected), [this, before = m_selected.fightsLeft()] {
    if (m_selected.fightsLeft() > before) {
      GameMainScene::showTips(uiText("tiao_zhan_ci_shu_gou_mai_cheng_gong"));
    }
    showCheckPointmessage();
  });
}

// The challenge: friends, the assist layer, the battle

void SelGuankaDetailLayer::challenge() {
  if (!startCooldown()) return;
  if (const auto obstacle = StoryRules::obstacleToChallenge(m_selected)) return tell(*obstacle);
  // A sweep that was refused must not take this battle's prize.
  m_awaitingSweep = false;
  // Only begins the search; the assist layer opens later from updateFriendInfo. Emplacing also
  // replaces a search that is still running.
  m_assistSearch.emplace();
}

void SelGuankaDetailLayer::updateFriendInfo() {
  if (!m_assistSearch || !m_assistSearch->collect()) return;
  // Created before the reset, which destroys the search that found() is asked of.
  m_assistLayer = GuanKaFriendAssistLayer::create(m_assistSearch->found());
  m_assistSearch.reset();
  addChild(m_assistLayer, kAssistLayerZ);
  // Has to follow the assignment of m_assistLayer, because showBoss hangs the boss on that layer.
  setshowFriendAssistLayer(true);
}

void SelGuankaDetailLayer::setshowFriendAssistLayer(bool show) {
  m_layout.setEnabled("dyimg_rightbg", !show);
  m_layout.setVisible("dyimg_info_bottom", !show);
  m_layout.setVisible("dyimg_herokuang", show);
  if (show) showBoss();
}

void SelGuankaDetailLayer::showBoss() {
  const MonsterElement& boss = StoryRules::bossOf(m_selected);
  if (!boss.valid) return;
  auto* stage = make<ModelStage>();
  // The point is converted to this screen's coordinates although the stage goes into the assist
  // layer, so the two must share an origin.
  stage->setPosition(toLocal(m_layout.get("dyimg_servantPos").worldPosition()));
  // Mirrored, to face the player's team.
  stage->setScale({-kBossScale, kBossScale});
  stage->showModel(ModelTable::instance()->getModelElement(boss.MODEL));
  stage->addGlow();
  m_assistLayer->addChild(stage, kBossZ);
}

void SelGuankaDetailLayer::watchAssistLayer() {
  using State = GuanKaFriendAssistLayer::State;
  if (!m_assistLayer || m_assistLayer->getState() == State::Choosing) return;
  // Emptying the member ends the choice exactly once and lets select and startCooldown work again.
  // The local reference keeps the layer alive after close(), since its state, team and assist are
  // still read below.
  const Ref<GuanKaFriendAssistLayer> choice = std::exchange(m_assistLayer, nullptr);
  // First, so that the boss's file is unloaded before the battle loads it again.
  choice->close();
  if (choice->getState() == State::Closed) return setshowFriendAssistLayer(false);

  TDCCMission::onBegin(StoryRules::missionName(m_selected));
  // Read before the battle, because a reported victory changes the progress and switchBack needs
  // the earlier value to find the next checkpoint.
  m_passedBeforeBattle = m_selected.isPassed();
  switchToBattleField(BattleState::makePVEState(choice->getBattleServant(), m_selected.chapter,
                                                m_selected.section, m_selected.star()),
                      choice->getAssister(), choice->isAssistFriend());
}

void SelGuankaDetailLayer::switchToBattleField(const BattleState& battle,
                                               const PBPlayerSummaryInfoWraper& assist,
                                               bool assistIsFriend) {
  // Sent for every battle; without an assist the id is -1.
  FriendAssistModule::instance()->sendAssistFriendId(assist.PlayerId);
  m_battle = MyMainTaskBattleLayer::create(battle, assist, assistIsFriend);
  // A battle layer whose init failed comes back as null. The assist layer is closed by then, so
  // the checkpoint panel is brought back and watchBattle stays idle.
  if (!m_battle) return setshowFriendAssistLayer(false);
  // The battle is a child of this screen, so it is moved by the opposite offset. The two cancel
  // out, -width + width = 0, and the battle fills the stage while the rest of the screen waits
  // outside it.
  setPosition(kParkingOffset);
  m_battle->setPosition(-kParkingOffset);
  addChild(m_battle, kWindowZ);
}

void SelGuankaDetailLayer::watchBattle() {
  using State = MyMainTaskBattleLayer::State;
  if (!m_battle) return;
  if (m_battle->getState() == State::LeftVictorious) {
    TDCCMission::onCompleted(StoryRules::missionName(m_selected));
    // Read before switchBack, which removes the battle and clears the pointer.
    const bool prizeLost = m_battle->isPrizeLost();
    switchBack();
    if (prizeLost) showResultInPack();
  } else if (m_battle->getState() == State::LeftDefeated) {
    TDCCMission::onFailed(StoryRules::missionName(m_selected), kDefeatCause);
    switchBack();
  }
}

void SelGuankaDetailLayer::switchBack() {
  // The pointer is cleared along with the removal, so no later update polls a battle that is gone.
  std::exchange(m_battle, nullptr)->removeFromParent();
  switchTo(StoryRules::nextAfter(m_selected, m_passedBeforeBattle), Music::PlayMain);
}

// The sweep

void SelGuankaDetailLayer::sweep() {
  // The cooldown is tested first, so a tap that comes too soon does not bring up the VIP tip
  // either.
  if (!startCooldown() || !VipUtill::showVipTip(VipConfig::Sweep, vipLevel(), this)) return;
  if (const auto obstacle = StoryRules::obstacleToSweep(m_selected)) return tell(*obstacle);
  // Sweeps and battles take their prizes from the same place, so older ones are dropped before the
  // request goes out.
  PlayerModule::instance()->dropMainTaskPrizes();
  m_sweep = PlayerModule::instance()->requestMainTaskSweep(
      m_selected.chapter, m_selected.section, m_selected.star(), PlayerModule::kNoAssist);
  m_awaitingSweep = true;
}

void SelGuankaDetailLayer::watchSweep() {
  if (!m_awaitingSweep) return;
  PBBattlePrizeWraper prize;
  // A prize that has arrived counts whatever the answer is. Without one, only a lost reply ends
  // the wait; after a refusal the flag stays set until a challenge clears it or a new sweep takes
  // it over.
  if (!PlayerModule::instance()->popMainTaskPrize(prize)) {
    if (answerOf(m_sweep) != Answer::ReplyLost) return;
    // The server swept, and the player state has the prize and the fights spent.
    m_awaitingSweep = false;
    showCheckPointmessage();
    return showResultInPack();
  }
  m_awaitingSweep = false;
  m_sweepResult = SaoDangLayer::create(m_selected.row(), prize, [this] { setSaoDangEnd(); });
  addChild(m_sweepResult, kWindowZ);
}

void SelGuankaDetailLayer::setSaoDangEnd() {
  m_sweepResult->removeFromParent();
  // The panel was filled before the sweep, so the fights left have to be read again.
  showCheckPointmessage();
}
