#pragma once

#include "Classes/ui/kit/Layout.h"
#include "Classes/ui/servant/HeroImageView.h"

class TeamHerotips;

/// A servant's cell in a bag: its framed head, which opens the servant's tip, beside a strip with
/// its name, gem, skills, level and job. Set the properties first. A cell from a layout is then
/// filled by the two `init…` operations, and one without by the two `add…` ones.
class HeroBagElement : public HeroImageView {
 public:
  /// Of either type, the strip takes its touches and does nothing with them.
  enum class ElementType { Plain = 0, Other = 1 };

  static HeroBagElement* create() { return engine::make<HeroBagElement>(); }
  static HeroBagElement* create(std::string_view layoutFile);
  void loadJson(std::string_view layoutFile);

  void initHeroImageView();
  void initTipBtn();
  void addHeroImageView();
  void addTipBtn();

  void setElementType(ElementType type);
  ElementType getElementType() const { return m_type; }
  /// Marks the cell exactly when its servant is entered.
  void setSelectedState();
  float getItemWidth() const { return size().width; }
  float getItemHeight() const { return size().height; }

  void showTips();
  void removeTips();
  /// Forgets the open tip, and clears the start and altered flags.
  void initInfo();

 private:
  void showHead(engine::ImageView& base, engine::ImageView& frame, float headScale);

  Layout m_layout;
  ElementType m_type = ElementType::Plain;
  engine::ImageView* m_strip = nullptr;
  engine::Weak<TeamHerotips> m_tips;
};
