#pragma once

#include <deque>
#include <vector>

#include "Classes/player/LogicServant.h"
#include "Classes/ui/kit/LayoutLayer.h"
#include "Classes/ui/servant/HeroPicItem.h"
#include "Classes/ui/servant/ServantCard.h"
#include "cscommon/tables/ServantTables.h"

/// Every servant type in a grid, by job; the chosen one is called with its relics and coins, and
/// then shown on a card.
class HeroHandBook : public LayoutLayer, public HeroPicItem::HandBook {
 public:
  static HeroHandBook* create() { return engine::create<HeroHandBook>(); }
  bool init();

  /// Builds the grid of all types, in the table's order, with none chosen.
  void initUI();
  /// Chooses that cell and shows what calling its type takes.
  void updateSelImg(int listIndex) override;
  void heroShow(const PBPlayerServantCoreWraper& servant);

  /// More relics of the first's type first.
  static bool compareMethod(const HeroElement& a, const HeroElement& b);
  /// The captain, then the higher grade, then the higher level.
  static bool cmp(const LogicServant& a, const LogicServant& b);
  static bool isEntered(int packIndex);
  /// What the corps' science adds to a job's life, in percent.
  static int getServantJobAdd(int job);
  void notifySure() {}
  void setSelectIndex(int /*index*/) {}

  /// Shows where the chosen type's relic comes from.
  void showRelicSources();
  /// Shows the chosen type's description.
  void showDescription();

 private:
  void filterJob(int job);
  void queueRows(const std::vector<HeroElement>& heroes);
  void clearGrid();
  void addPictures();
  const HeroElement* current() const;
  /// The request's sequence number, or 0 when nothing was sent.
  int call();
  void answerCall(int heroId, const std::vector<bool>& before, Answer answer);

  std::vector<HeroElement> m_heroes;
  std::deque<std::vector<HeroElement>> m_pending;
  std::vector<HeroPicItem*> m_cells;
  int m_current = -1;
  int m_previous = -1;
  Layout m_popup;
  ServantCard m_card;
};
