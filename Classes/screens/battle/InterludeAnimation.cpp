/*
 * Leads through a fixed chain of stages, each of which starts the next: loading, first story,
 * battle, second story, hand-over. `m_tick` is shared by the loading bar and the watch on the
 * battle, so each stage cancels it before the next one needs it. `tell` plays a story and gives
 * its end and the skip button the same continuation.
 */
#include "Classes/screens/battle/InterludeAnimation.h"

#include "Classes/device/SoundMgr.h"
#include "Classes/screens/battle/BattleFieldEVELayer.h"
#include "Classes/ui/Screens.h"
#include "Classes/ui/kit/UIUtil.h"
#include "Classes/ui/root/GameMainScene.h"
#include "engine/Content.h"
#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureStore.h"

using namespace engine;

// Holds views only, so the strings must outlive it; the callers pass literals and constants.
struct InterludeAnimation::Story {
  std::string_view name;
  std::string_view file;
  std::string_view music;
};

namespace {

constexpr std::string_view kFirstStoryFile = "story1/story1.ExportJson";
constexpr std::string_view kSecondStoryFile = "story2/story2.ExportJson";

constexpr float kTickSeconds = 0.01f;
// The percentages of the loading bar at which the work is done.
constexpr int kLoadStoriesAt = 10;
constexpr int kBuildBattleAt = 50;
constexpr int kLoaded = 100;

constexpr Vec2 kSkipButtonPlace{900, 30};
constexpr int kBattleZ = 10;
constexpr int kSkipButtonZ = 50;

}  // namespace

bool InterludeAnimation::init() {
  loadLayout("cocosui/loading_com.json");
  m_layout.bar("dysld_progress_updata").setPercent(0);

  m_skipButton = Button::create("cocosui/tiaoguo01.png");
  m_skipButton->setName("skip_story");
  m_skipButton->setPosition(kSkipButtonPlace);
  m_skipButton->setVisible(false);
  touchGroup()->addChild(m_skipButton, kSkipButtonZ);

  m_tick = every(kTickSeconds, [this] { advanceLoading(); });
  return true;
}

void InterludeAnimation::advanceLoading() {
  // Grows by exactly one per tick, which is why the equality tests below each hit once. The bar
  // takes 100 ticks, nominally one second.
  m_layout.bar("dysld_progress_updata").setPercent(static_cast<float>(++m_progress));
  if (m_progress == kLoadStoriesAt) {
    ArmatureStore::load(kFirstStoryFile);
    ArmatureStore::load(kSecondStoryFile);
  }
  // Built while the bar still runs and kept by the reference until `startBattle` puts it on the
  // layer.
  if (m_progress == kBuildBattleAt) m_battle = BattleFieldEVELayer::create();
  if (m_progress == kLoaded) startFirstStory();
}

void InterludeAnimation::startFirstStory() {
  // Must stop before the layout goes, as each tick writes to its bar.
  cancel(m_tick);
  m_layout.root().removeFromParent();
  tell({"story1", kFirstStoryFile, "music/story1.mp3"}, [this] { startBattle(); });
}

void InterludeAnimation::startBattle() {
  SoundMgr::instance()->playBgMusic("music/newerbattle.mp3");
  // The battle cannot be skipped; `tell` shows the button again for the second story.
  m_skipButton->setVisible(false);
  UIUtil::removeExportJson(kFirstStoryFile, m_story);
  touchGroup()->addChild(m_battle, kBattleZ);
  m_battle->openScheduleUpdate();
  m_tick = every(kTickSeconds, [this] {
    if (m_battle->isLogicFinish()) startSecondStory();
  });
}

void InterludeAnimation::startSecondStory() {
  // Stops the watch before `m_battle` is cleared, since the watch reads it on every tick.
  cancel(m_tick);
  m_battle->removeFromParent();
  m_battle = nullptr;
  tell({"story2", kSecondStoryFile, "music/story2.mp3"}, [this] { handOver(); });
}

void InterludeAnimation::handOver() {
  GameMainScene::switchActiveLayer(Screens::characterCreation(), MoneyBar::Hidden, Music::Keep);
  // Uses no member, so it does not rely on this layer outliving the switch above.
  if (Node* background = GameMainScene::getBackImageNode()) background->setVisible(true);
}

void InterludeAnimation::tell(const Story& story, const std::function<void()>& next) {
  SoundMgr::instance()->playBgMusic(story.music);
  m_story = Armature::create(story.file, story.name);
  m_story->setName(story.name);
  m_story->setPosition(kStageCenter);
  m_story->play(0, Armature::Repeat::Once);
  m_story->onComplete(next);
  touchGroup()->addChild(m_story);

  m_skipButton->setVisible(true);
  m_skipButton->onTap(next);
}

void InterludeAnimation::onExit() {
  // The first story's file was already dealt with when the battle began, so only the second is
  // left.
  UIUtil::removeExportJson(kSecondStoryFile, m_story);
  Content::purgeCaches();
}
