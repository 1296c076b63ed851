#pragma once

#include <optional>
#include <vector>

#include "Classes/screens/servant/GrowWash.h"
#include "Classes/ui/guide/UIBaseGuideLayer.h"
#include "Classes/ui/servant/Roster.h"
#include "Classes/ui/widgets/PagedGrid.h"

class ModelStage;
namespace engine {
class Polygon;
}

/// The grow wash: the player draws one of a servant's seven growths anew, for coins or diamonds,
/// and may keep the draw. A chart shows the growths as parts of their tops.
class GhostWashPointLayer : public UIBaseGuideLayer {
 public:
  static GhostWashPointLayer* create() { return engine::create<GhostWashPointLayer>(); }
  bool init();

 private:
  using Servant = PBPlayerServantCoreWraper;

  void initUI();
  void initHeroBags();
  void pick(size_t index);
  bool hasServant() const { return m_selection < m_entries.size(); }
  Servant servant() const;
  const WashAttribute& attribute() const { return kWashAttributes[m_washType]; }

  void upDateLeftArmation();
  void selectHero();
  void showFee();
  void clearResetLabel();
  void createPointVec();
  void drawChart();
  void chooseAttribute(int type);

  /// The wash request's sequence number, or 0 when nothing was sent.
  int wash();
  void resetHero();
  void answerWash(int countBefore, int64_t balanceBefore, GrowWash::Fee fee);
  void save();

  PagedGrid m_grid;
  std::vector<servantInfo> m_entries;
  size_t m_selection = 0;
  size_t m_previous = 0;
  int m_packIndex = Roster::kNobody;
  int m_washCount = 0;
  int m_washType = 0;
  std::optional<GrowWash::Draw> m_draw;
  std::vector<engine::Vec2> m_corners;
  ModelStage* m_stage = nullptr;
  engine::Polygon* m_chart = nullptr;
};
