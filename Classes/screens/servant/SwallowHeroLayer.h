#pragma once

#include <array>
#include <optional>
#include <vector>

#include "Classes/player/LogicServant.h"
#include "Classes/screens/servant/ConditionItem.h"
#include "Classes/ui/boxes/Notice.h"
#include "Classes/ui/kit/LayoutLayer.h"

class TeamServantWidget;

/// Sells the servants outside the line-up in bulk: the player wheels a grade and a level range to
/// the markers of three pickers, takes some off the list, and sells the rest for coins.
class SwallowHeroLayer : public LayoutLayer {
 public:
  static SwallowHeroLayer* create() { return engine::create<SwallowHeroLayer>(); }
  bool init();

  /// The captain, then the higher grade, then the higher level.
  static bool compare(const LogicServant& a, const LogicServant& b);

 private:
  /// One of the three wheels, tagged 1 to 3.
  struct Picker {
    int tag = 0;
    engine::ListView* list = nullptr;
    engine::Widget* marker = nullptr;
    std::vector<ConditionItem*> rows;
    /// How far the chosen row lies below the marker.
    float snapOffset = 0;
    float rowHeight = 0;
  };

  void initConditionList();
  void initCandidates();
  void initListView(Picker& picker, int from, int to, ConditionType type);
  /// The picker of that tag settles once it stops, and its value applies.
  void awaitSnap(int tag);
  void tick();
  void readPicker(Picker& picker, int& chosen);
  void listViewEndScroll(Picker& picker);
  /// Moves the picker's rows up by that much.
  static void ListJump(engine::ListView& list, float offset);

  void resetSwallowServant(int tone, int lowest, int highest);
  void updateListView();
  void updateListDynamic();
  void addListItems(size_t from);
  void loadOnHeroServant(const LogicServant& servant);
  void resetCoinNumber();
  void takeOff(int packIndex);

  void sell();
  void finishSale(const std::vector<int>& indices);
  void answerSale(const std::vector<int>& indices);
  void cleanCondition();

  std::vector<LogicServant> m_candidates;
  int m_lowestLevel = 100;
  int m_highestLevel = -1;
  std::vector<LogicServant> m_sale;
  std::vector<TeamServantWidget*> m_widgets;
  size_t m_page = 1;
  size_t m_pageCount = 1;
  bool m_loading = false;
  int m_tone = -1;
  int m_lowest = -1;
  int m_highest = -1;
  std::array<Picker, 3> m_pickers;
  /// The picker whose touch ended, 0 for none, and whether its snap is still to come.
  int m_snapTag = 0;
  bool m_snapPending = false;
  /// From the confirm until the server has answered: the list is not to be changed.
  bool m_selling = false;
  Notice m_notice;
};
