#pragma once

#include <vector>

#include "Classes/screens/servant/HeroPanel.h"
#include "Classes/ui/guide/UIBaseGuideLayer.h"
#include "Classes/ui/servant/Roster.h"
#include "Classes/ui/widgets/PagedGrid.h"
#include "Classes/ui/widgets/TabBar.h"
#include "engine/Preload.h"

/// The hub of servant development. It lists the player's servants, shows and sells the selected
/// one, and leads to the screens that develop it.
class HeroPropertyLayer : public UIBaseGuideLayer {
 public:
  static HeroPropertyLayer* create() { return engine::create<HeroPropertyLayer>(); }
  /// What the hall shows as it opens, loaded ahead by a screen that often leads to it; it stays
  /// loaded while held.
  static engine::Preload::Held loadAhead();
  bool init();

  /// Lists all servants anew from the player state, and selects the first.
  void initUI();
  /// Selects the servant at that place of the list.
  void setSelectIndex(size_t index);

  /// The percentage that the corps' science adds to the life of servants of that job.
  static int getServantJobAdd(int job);

 private:
  void listJob(int job);
  void addHeros(int job);
  /// Null when the list is empty or the tables do not know the servant.
  const servantInfo* selected() const;

  void showSelected();
  void upDateHeroInfo(const LogicServant& servant);
  void clearHeroInfo();

  void openLevelUp();
  void openAdvance();
  void coverWith(engine::Node* screen);
  void uncover();

  void offerSale();
  void closeSale();
  void sell();

  HeroPanel m_heroPanel{{.bar = "dypb_lv",
                         .power = "dylab_fightability",
                         .aptitude = "dydiv_zizhi",
                         .quality = "dylab_heroquality",
                         .passiveSkill = "dylab_heroproperty"}};
  TabBar m_jobTabs;
  PagedGrid m_grid;
  std::vector<servantInfo> m_entries;
  size_t m_selection = 0;
};
