/*
 * Draws the map with a mark for each chapter, adds up the stars, and turns the total into the
 * coins of a chest. The amount is worked out once in init; the poll only checks whether a claim is
 * left and sets the label and button to match. Tapping an open chapter replaces this screen with
 * that chapter's checkpoints.
 */
#include "Classes/screens/story/SelGuankaLayer.h"

#include <fmt/core.h>

#include "Classes/player/LogicPlayer.h"
#include "Classes/player/PlayerModule.h"
#include "Classes/screens/story/GuanKaWidget.h"
#include "Classes/screens/story/SelGuankaDetailLayer.h"
#include "Classes/ui/Screens.h"
#include "Classes/ui/goods/Goods.h"
#include "Classes/ui/kit/Texts.h"
#include "Classes/ui/kit/UIUtil.h"
#include "Classes/ui/prize/RewardTipLayer.h"
#include "Classes/ui/root/GameMainScene.h"
#include "cscommon/lookups/TableUtil.h"
#include "cscommon/tables/WorldTables.h"

using namespace engine;

namespace {

constexpr float kChestPollSeconds = 0.3f;
constexpr int kRewardTipZ = 1000;

GuanKaWidget* createMarker(int chapter, const StoryRules::ChapterProgress& progress) {
  const TownElement& town = TownTable::instance()->getTownElement(chapter);
  GuanKaWidget* marker = GuanKaWidget::create(chapter);
  marker->load(town.PICTUREOPEN);
  marker->setTheme(town.TEXT);
  marker->setStarNum(outOf(progress.stars, progress.maxStars));
  // With 0 of 0 stars the comparison alone would call a chapter complete, so a closed one is ruled
  // out first.
  if (progress.open && progress.stars == progress.maxStars) {
    marker->setState(GuanKaWidget::GuanKaType::AllStars);
  }
  UIUtil::onClick(*marker, [chapter] {
    SelGuankaDetailLayer::switchTo(
        {.chapter = chapter, .difficulty = StoryRules::highestDifficulty(chapter)}, Music::Keep);
  });
  marker->setBright(progress.open);
  marker->setTouchable(progress.open);
  return marker;
}

}  // namespace

bool SelGuankaLayer::init() {
  loadLayout("cocosui/jiaowai_daditu.json");
  m_layout.get<ScrollView>("dysv_guanka").content().setSize(m_layout.get("dyimg_map").size());

  // Found before the markers come, whose labels have the same name.
  Label& starTotal = m_layout.label("dylab_star_num");
  int stars = 0;
  for (int chapter = 1; chapter <= StoryRules::chapterCount(); ++chapter) {
    const StoryRules::ChapterProgress progress = StoryRules::progressIn(chapter);
    markChapter(chapter, progress);
    stars += progress.stars;
  }
  starTotal.setText(Goods::timesText(stars));
  // Must be set before the first updateInfo below. If the option were 100, 30 stars would make
  // 3000 coins.
  m_chestCoins = stars * TableUtil::getOptionalConfig(Option::CoinsPerClearedCheckpoint);

  m_layout.onTap("dybtn_close", [] { GameMainScene::switchActiveLayer(Screens::hub()); });
  m_layout.onTap("dybtn_fetch", [this] { openChest(); });
  every(kChestPollSeconds, [this] { updateInfo(); });
  updateInfo();
  isSetVisible();
  return true;
}

void SelGuankaLayer::markChapter(int chapter, const StoryRules::ChapterProgress& progress) {
  // A closed chapter with no stars to earn does not count as locked: it still gets a marker, which
  // createMarker makes dull and untouchable.
  const bool locked = !progress.open && progress.maxStars > 0;
  Widget* mark = locked ? ImageView::create("cocosui/sb_k00.png") : createMarker(chapter, progress);
  // Chapter 3 goes to dyimg_point3, so the layout needs a point for each chapter. The position is
  // used unchanged on dyimg_map, so the points must share its coordinates.
  Widget& point = m_layout.get(fmt::format("dyimg_point{}", chapter));
  point.setVisible(!locked);
  mark->setPosition(point.position());
  m_layout.get("dyimg_map").addChild(mark);
}

void SelGuankaLayer::updateInfo() {
  const bool hasClaimLeft = LogicPlayer::instance()->DayLimitMainTaskPrizeLeftTimes > 0;
  // Zero coins, whether from no claim left or from no stars, also disables the button.
  const int coins = hasClaimLeft ? m_chestCoins : 0;
  m_layout.setText("dylab_coin_num", Goods::timesText(coins));
  m_layout.setEnabled("dybtn_fetch", coins > 0);
}

void SelGuankaLayer::openChest() {
  // The claim is sent from the tip's callback, not by the tap that opens it. The next poll after
  // the claim count drops to zero turns the button off.
  auto* tip = RewardTipLayer::create(RewardTipLayer::Kind::Coins,
                                     [] { PlayerModule::instance()->requestFetMainTaskPrize(); });
  tip->setName(uiText("gong_xin_nin_huo_de", LogicPlayer::instance()->BaseNickName));
  tip->setCoin(Goods::timesText(m_chestCoins));
  addChild(tip, kRewardTipZ);
}
