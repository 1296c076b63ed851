/*
 * Plays one movement of a single armature at the stage's centre; each play shows the node first,
 * and the armature's completion callback hides it again.
 */
#include "Classes/screens/servant/GrowthEffect.h"

using namespace engine;

bool GrowthEffect::init() {
  setName("growth_effect");
  setPosition(kStageCenter);
  setVisible(false);
  m_armature = Armature::create("cocosui/heroup.ExportJson", "heroup");
  m_armature->onComplete([this] { setVisible(false); });
  addChild(m_armature);
  return true;
}

void GrowthEffect::play(std::string_view movement) {
  setVisible(true);
  m_armature->play(movement, Armature::Repeat::Once);
}
