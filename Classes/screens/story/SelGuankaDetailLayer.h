#pragma once

#include <map>
#include <optional>

#include "Classes/screens/story/AssistSearch.h"
#include "Classes/screens/story/StoryRules.h"
#include "Classes/ui/guide/UIBaseGuideLayer.h"
#include "Classes/ui/widgets/TabBar.h"

class CheckPointItem;
class GuanKaFriendAssistLayer;
class MyMainTaskBattleLayer;
struct BattleState;
enum class Music;

/// The checkpoints of one chapter. The player selects one and a difficulty, sees what it costs and
/// pays, and challenges or sweeps it. The assist choice and the battle open over this screen.
class SelGuankaDetailLayer : public UIBaseGuideLayer {
 public:
  using CheckPointType = Difficulty;

  static SelGuankaDetailLayer* create(int chapter) {
    return engine::create<SelGuankaDetailLayer>(chapter);
  }
  bool init(int chapter);
  /// Makes a new screen with that selection the active one.
  static void switchTo(const Checkpoint& checkpoint, Music music);

  /// `Checkpoint::kAnySection` selects the last playable one.
  void setCheckPointTypeAndSelected(CheckPointType difficulty, int section);
  int getSelectedChapter() const { return m_selected.chapter; }
  int getSelectedCheckpoint() const { return m_selected.section; }

 private:
  void addRows();
  void switchToChekPoint(int section);
  void select(int section);
  void showCheckPointmessage();

  void update(float seconds);
  /// False while the last challenge or sweep is less than a second old, or still under way.
  bool startCooldown();
  void tell(StoryRules::Obstacle obstacle);
  void offerFights();
  void buyFights();

  void challenge();
  void updateFriendInfo();
  void setshowFriendAssistLayer(bool show);
  void showBoss();
  void watchAssistLayer();
  void switchToBattleField(const BattleState& battle, const PBPlayerSummaryInfoWraper& assist,
                           bool assistIsFriend);
  void watchBattle();
  void switchBack();

  void sweep();
  void watchSweep();
  void setSaoDangEnd();

  Checkpoint m_selected;
  TabBar m_tabs;
  /// By section.
  std::map<int, CheckPointItem*> m_rows;
  float m_cooldown = 0;

  std::optional<AssistSearch> m_assistSearch;
  engine::Ref<GuanKaFriendAssistLayer> m_assistLayer;
  MyMainTaskBattleLayer* m_battle = nullptr;
  bool m_passedBeforeBattle = false;

  bool m_awaitingSweep = false;
  uint16_t m_sweep = 0;
  engine::Weak<engine::Node> m_sweepResult;
};
