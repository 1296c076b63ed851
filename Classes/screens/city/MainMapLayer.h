#pragma once

#include <vector>

#include "Classes/screens/city/CityStrip.h"
#include "Classes/ui/guide/UIBaseGuideLayer.h"
#include "engine/Preload.h"

class CityMap;

/// The hub to which every screen returns: a ring of eight buildings that the finger turns, under
/// the main menu. A tapped building slides to the middle and then opens its screen.
class MainMapLayer : public UIBaseGuideLayer {
 public:
  /// A building, and the screen behind its door.
  struct Entrance;

  static MainMapLayer* create() { return engine::create<MainMapLayer>(); }
  bool init();

  bool onTouchBegan(const engine::Touch& touch) override;
  void onTouchMoved(const engine::Touch& touch) override;
  void onTouchEnded(const engine::Touch& touch) override;

 protected:
  void onEnter() override;
  void onExit() override;
  std::string_view guideName() const override { return kHubName; }
  engine::Node* findBuilding(std::string_view name) override;

 private:
  struct CityStruct {
    const Entrance* entrance;
    engine::Node* node;
    /// What can be tapped, at full scale.
    engine::Size size;
  };

  void createCityStruct(engine::Node& scene, const Entrance& entrance);
  void markExperienceBooks();
  void reScaleToCity();
  void wrapBuildings();

  const CityStruct* buildingAt(engine::Vec2 point) const;
  /// Whether the player's level opens the feature; tells the level needed if not.
  static bool showLevelTip(std::string_view feature);
  void slideAndOpen(const CityStruct& building, float touchX);
  void open(const Entrance& entrance);

  /// Whether the announcement board has greeted the player since the game started.
  static inline bool m_bShow = false;

  std::vector<CityStruct> m_buildings;
  /// Loaded before its door is tapped, as the hall is the screen most often opened from here.
  engine::Preload::Held m_servantHall;
  CityStrip m_strip;
  CityMap* m_landscape = nullptr;
  float m_dragged = 0;
  bool m_sliding = false;
};
