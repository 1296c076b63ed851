#pragma once

#include <array>
#include <vector>

#include "Classes/screens/servant/SkillUpgrade.h"
#include "Classes/ui/kit/LayoutLayer.h"
#include "Classes/ui/servant/Roster.h"
#include "Classes/ui/widgets/PagedGrid.h"

class BusyOverlay;
class GrowthEffect;
class ModelStage;

/// Raises a servant's hand, auto and passive skills a level at a time, for a material and coins.
/// One skill's seven levels are told in full.
class UpSkillLayer : public LayoutLayer {
 public:
  /// An entry of the list.
  struct servantInfo {
    int packIndex = Roster::kNobody;
    int tone = 0;
    int level = 0;
    bool inArray = false;
  };

  static UpSkillLayer* create() { return engine::create<UpSkillLayer>(); }
  bool init();

  /// The line-up first; in each part the captain, then the higher grade, then the higher level.
  static bool cmp(const servantInfo& a, const servantInfo& b);
  static bool isEntered(int packIndex);

  /// Selects the servant at that place of the list, and shows it with its skills.
  void setSelectIndex(size_t position);
  /// Appends a cell for each servant from that page of eight on, without a handler.
  void addLastPageHeros(size_t page);
  /// The next refresh of the skills shows each kind in turn, ending with the hand skill.
  void refreshAll() { m_refreshAll = true; }

 private:
  using Kind = SkillUpgrade::Kind;

  /// What the selected portrait keeps: its servant's skills, and which of them is chosen.
  struct Shown {
    std::array<int, 3> skills{};
    Kind kind = Kind::Hand;
  };

  void initUI();
  bool hasSelection() const { return m_selection < m_entries.size(); }
  Shown& shown() { return m_shown[m_selection]; }
  int skillOf(Kind kind) { return shown().skills[static_cast<size_t>(kind)]; }

  void upDateLeftArmation();
  void upDateSkillInfo();
  void showPrices(Kind kind);
  void upDateSkillType(Kind kind);
  void chooseKind(Kind kind);
  void showSources(Kind kind);
  void upgrade(Kind kind);
  void answerUpgrade(size_t position, Kind kind, int before);
  void showRotate();
  void hideRotate();

  PagedGrid m_grid;
  std::vector<::servantInfo> m_roster;
  std::vector<servantInfo> m_entries;
  std::vector<Shown> m_shown;
  size_t m_selection = 0;
  size_t m_previous = 0;
  SkillUpgrade::Price m_price;
  bool m_refreshAll = true;
  ModelStage* m_stage = nullptr;
  GrowthEffect* m_effect = nullptr;
  BusyOverlay* m_busy = nullptr;
};
