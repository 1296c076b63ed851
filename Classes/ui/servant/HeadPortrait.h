#pragma once

#include <vector>

#include "Classes/ui/servant/ServantHead.h"
#include "engine/Preload.h"

struct servantInfo;

/// The portrait that the servant lists are made of: a head in its grade's frame, with stars.
class HeadPortrait : public ServantHead {
 public:
  static HeadPortrait* create(const LogicServant& servant) {
    return engine::create<HeadPortrait>(servant);
  }
  /// With the entry's line-up mark.
  static HeadPortrait* create(const servantInfo& entry);
  bool init(const LogicServant& servant);

  /// What a portrait of the servant shows, loaded ahead for a screen that will list it.
  static std::vector<engine::Preload::Held> loadAhead(const LogicServant& servant);

  /// The layout that every portrait is a copy of. It is loaded once, and again after `purge`.
  static const Layout& sharedHeadPortrait();
  static void purge();

  engine::ImageView* getHeadImage() const { return &headImage(); }
  engine::ImageView* getSelectImage() const { return &selectionFrame(); }
  int getServantInBagIndex() const { return m_packIndex; }

  void setWidgetVisible(bool visible) { m_layout.root().setVisible(visible); }
  void showCaptain() { m_layout.setVisible("dyimg_Captain", true); }
  void hideCaptain() { m_layout.setVisible("dyimg_Captain", false); }
  void showGemStone() { m_layout.setVisible("dyimg_gemstone", true); }
  void hideGemStone() { m_layout.setVisible("dyimg_gemstone", false); }
  void showLevelLab() { m_layout.setVisible("dylab_level", true); }
  void hideLevelLab() { m_layout.setVisible("dylab_level", false); }
  void showNameLab() { m_layout.setVisible("dylab_heroname", true); }
  void hideNameLab() { m_layout.setVisible("dylab_heroname", false); }
  /// The tone's image is the frame.
  void showToneImg() { m_layout.setVisible("dyimg_kuang", true); }
  void hideToneImg() { m_layout.setVisible("dyimg_kuang", false); }

  // Kept for the skill upgrade screen.

  void setHandSkill(int skillId) { m_handSkill = skillId; }
  int getHandSkill() const { return m_handSkill; }
  void setAutoSkill(int skillId) { m_autoSkill = skillId; }
  int getAutoSkill() const { return m_autoSkill; }
  void setPassiveSkill(int skillId) { m_passiveSkill = skillId; }
  int getPassiveSkill() const { return m_passiveSkill; }
  void setSelectSkill(int skill) { m_selectSkill = skill; }
  int getSelectSkill() const { return m_selectSkill; }

 private:
  static inline Layout m_template;

  int m_handSkill = 0;
  int m_autoSkill = 0;
  int m_passiveSkill = 0;
  int m_selectSkill = 0;
};
