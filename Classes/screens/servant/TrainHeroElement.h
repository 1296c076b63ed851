#pragma once

#include "Classes/ui/kit/Layout.h"
#include "Classes/ui/servant/HeroImageView.h"

class SelSkillHero;

/// A servant's card in the training picker: its head in its grade's frame beside a strip with its
/// name, gem, skills, level and job. A tap on the strip selects it in the picker.
class TrainHeroElement : public HeroImageView {
 public:
  /// Stored only.
  enum class ElementType { Plain = 0, Other = 1 };

  static TrainHeroElement* create() { return engine::make<TrainHeroElement>(); }
  static TrainHeroElement* create(std::string_view layoutFile);

  void setPosIndex(size_t position) { m_position = position; }
  size_t getPosIndex() const { return m_position; }
  void setID(int id) { m_id = id; }
  int getID() const { return m_id; }
  void setElementType(ElementType type) { m_type = type; }
  void setPtSelSkill(SelSkillHero* picker) { m_picker = picker; }

  void initInfo();
  void initHeroImageView();
  void initTipBtn();
  void addSelImage();
  void clearSelImage();
  void removeTips();

 private:
  void addArmatare();

  Layout m_layout;
  size_t m_position = 0;
  int m_id = 0;
  ElementType m_type = ElementType::Plain;
  SelSkillHero* m_picker = nullptr;
  engine::Weak<engine::Node> m_tip;
};
