/*
 * Steps through a list of tables on a frame timer and switches screens once the list is done.
 * beginLoadingRes picks the list and resets the count; each tick then loads one table or, when
 * none is left, calls loadingNextView.
 */
#include "Classes/ui/root/LoadingResLayer.h"

#include "Classes/framework/Log.h"
#include "Classes/ui/Screens.h"
#include "Classes/ui/root/GameMainScene.h"
#include "cscommon/tables/CF_TableData.h"
#include "engine/armature/Armature.h"

using namespace engine;

namespace {

/// The rest of the bar stands for building the screen.
constexpr size_t kPercentForTables = 80;
constexpr Vec2 kRunnerPosition{850, 120};
constexpr float kRunnerScale = 0.5f;

// The spans point into static arrays, so m_tables stays valid over the frames that follow. None
// gets an empty span: the first tick finds nothing to load and just hides the overlay.
std::span<const std::string_view> getLoadTable(GameTableModule target) {
  static constexpr std::string_view kTeamFormation[] = {"servantmodel", "master", "hero"};
  static constexpr std::string_view kCity[] = {
      "pack", "announcement", "jtshop", "servantmodel", "newguide", "family", "dailyphysical"};
  static constexpr std::string_view kCreation[] = {"family", "uitext", "sensitivewords", "name"};
  switch (target) {
    case GameTableModule::TeamFormation: return kTeamFormation;
    case GameTableModule::City: return kCity;
    case GameTableModule::CharacterCreation: return kCreation;
    case GameTableModule::None: break;
  }
  return {};
}

}  // namespace

bool LoadingResLayer::init() {
  loadLayout("cocosui/loading_com.json", TouchPriority::Dialog);
  m_layout.root().setTouchable(true);
  Armature* runner = Armature::create("cocosui/fight_ld.ExportJson", "fight_ld");
  runner->play(0);
  runner->setScale(kRunnerScale);
  runner->setPosition(kRunnerPosition);
  addChild(runner);
  // Starts hidden, until beginLoadingRes shows it.
  LoadingEnd();
  return true;
}

void LoadingResLayer::beginLoadingRes(GameTableModule target) {
  m_target = target;
  m_tables = getLoadTable(target);
  m_loaded = 0;
  setProgress(0);
  setVisible(true);
  // Drops the timer of a load still under way; two timers would step through the same count.
  cancelTimers();
  everyFrame([this] { m_loaded < m_tables.size() ? loadNextTable() : loadingNextView(); });
}

void LoadingResLayer::LoadingEnd() {
  cancelTimers();
  setVisible(false);
}

void LoadingResLayer::setProgress(float percent) {
  m_layout.bar("dysld_progress_updata").setPercent(percent);
}

void LoadingResLayer::loadNextTable() {
  if (!CF_TableData::instance()->loadTable("table", m_tables[m_loaded])) {
    Log::debug("加载表格失败");
    // m_loaded keeps its value, but a new beginLoadingRes starts again from the first table.
    return cancelTimers();
  }
  ++m_loaded;
  // Whole-number division: the city's seven tables give 11 after the first, 34 after the third and
  // 80 after the last. The size is not zero here, since a table was just loaded.
  setProgress(static_cast<float>(m_loaded * kPercentForTables / m_tables.size()));
}

void LoadingResLayer::loadingNextView() {
  // Stops the timer before switching, so that the next screen is built once and not on every
  // frame.
  LoadingEnd();
  switch (m_target) {
    case GameTableModule::TeamFormation:
      GameMainScene::switchActiveLayer(Screens::teamFormation(), MoneyBar::Shown);
      break;
    case GameTableModule::City:
      GameMainScene::switchActiveLayer(Screens::hub(), MoneyBar::Shown, Music::PlayMain);
      break;
    case GameTableModule::CharacterCreation:
      GameMainScene::switchActiveLayer(Screens::characterCreation(), MoneyBar::Hidden);
      break;
    case GameTableModule::None: break;
  }
  Log::debug("jiazaichegngong");
}
