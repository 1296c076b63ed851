#pragma once

#include <string>

#include "Classes/ui/kit/Layout.h"

class UpSkillLayer;

/// A servant's cell for the skill upgrade's list, with its three skills and the chosen kind. A tap
/// selects it on its screen.
class UpSkillHeroItem : public engine::ImageView {
 public:
  static UpSkillHeroItem* create() { return engine::create<UpSkillHeroItem>(); }
  bool init();

  void setTone(int tone) { m_tone = tone; }
  void setHeadShow(std::string head) { m_head = std::move(head); }
  void setHeroName(std::string name) { m_heroName = std::move(name); }
  const std::string& getHeroName() const { return m_heroName; }
  void setZhiJie(int aptitude) { m_aptitude = aptitude; }
  int getZhiJie() const { return m_aptitude; }
  void setAtk(int attack) { m_attack = attack; }
  int getAtk() const { return m_attack; }
  void setModel(std::string model) { m_model = std::move(model); }
  const std::string& getModel() const { return m_model; }
  void setIndexInBag(int index) { m_indexInBag = index; }
  int getIndexInBag() const { return m_indexInBag; }
  void setIndexInList(int index) { m_indexInList = index; }
  void setEntered(bool entered) { m_entered = entered; }
  void setHandSkill(int skill) { m_handSkill = skill; }
  int getHandSkill() const { return m_handSkill; }
  void setAutoSkill(int skill) { m_autoSkill = skill; }
  int getAutoSkill() const { return m_autoSkill; }
  void setPassiveSkill(int skill) { m_passiveSkill = skill; }
  int getPassiveSkill() const { return m_passiveSkill; }
  void setSelectedKind(int kind) { m_selectedKind = kind; }
  int getSelectedKind() const { return m_selectedKind; }
  /// The screen that lists the cell, and so outlives it.
  void setPtUpSkillLayer(UpSkillLayer* screen) { m_screen = screen; }

  /// Shows the head, the grade's frame and the marks; from then on a tap selects the cell.
  void initHeroImage();
  void setSelected(bool selected);
  bool isSelected() const { return m_selected; }

 private:
  void select();

  Layout m_layout;
  int m_tone = 0;
  std::string m_head;
  std::string m_heroName;
  int m_aptitude = 0;
  int m_attack = 0;
  std::string m_model;
  int m_indexInBag = -1;
  int m_indexInList = 0;
  bool m_entered = false;
  bool m_selected = false;
  int m_handSkill = -1;
  int m_autoSkill = -1;
  int m_passiveSkill = -1;
  int m_selectedKind = 0;
  UpSkillLayer* m_screen = nullptr;
};
