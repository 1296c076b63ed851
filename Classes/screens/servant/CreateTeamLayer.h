#pragma once

#include <optional>
#include <vector>

#include "Classes/screens/servant/Formation.h"
#include "Classes/ui/guide/UIBaseGuideLayer.h"
#include "Classes/ui/servant/Roster.h"
#include "Classes/ui/widgets/PagedGrid.h"
#include "Classes/ui/widgets/TabBar.h"

class HeadPortrait;
class LineUpPanel;

/// Team formation. A tap on a portrait puts the servant into the active line-up or takes it out, a
/// drag moves it between slots, and leaving saves the line-up.
class CreateTeamLayer : public UIBaseGuideLayer {
 public:
  static CreateTeamLayer* create() { return engine::create<CreateTeamLayer>(); }
  bool init();

  /// How many servants the player owns.
  static int getHeroNumber();
  bool isChangingHero() const { return m_drag.has_value(); }
  /// Empties every slot and unloads the figures.
  void freeMemory();

  void onTouchMoved(const engine::Touch& touch) override;
  void onTouchEnded(const engine::Touch& touch) override;
  void onTouchCancelled(const engine::Touch& touch) override;

 protected:
  void onEnter() override;

 private:
  struct Drag {
    int origin = 0;
    /// The slot that the finger was last over, and whether it still is.
    std::optional<int> target = {};
    bool isOverTarget = false;
  };

  /// The line-up as it stands on the screen.
  Formation formation() const;

  void initLineUp();
  void initStartHeros();
  void createAddHero(int slot, int packIndex);
  void removeHero(int slot);

  void initHeroBags(int job);
  void toggleHero(HeadPortrait& head);

  void exchangeHeroServant(int slot);
  void dragTo(engine::Vec2 point);
  void changeTeam(const Drag& drag);
  Drag endDrag();

  void showRestrainInfo();
  void showRefusal(Formation::Refusal refusal);
  void showTip(std::string_view key);
  void saveAndExit();

  int m_group = 0;
  std::vector<LineUpPanel*> m_slots;
  std::optional<Drag> m_drag;

  TabBar m_jobTabs;
  PagedGrid m_list;
  std::vector<servantInfo> m_entries;
  std::vector<HeadPortrait*> m_heads;

  /// What lies over the figures: the restraint chart and the tip.
  Layout m_overlay;
  engine::TimerId m_tipTimer = engine::TimerId::None;
};
