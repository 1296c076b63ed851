/*
 * Keeps one skill button in step with its cool-down and cost. Whoever owns it calls startCoolDown
 * when a cool-down begins and update as time passes; update counts down, shows the seconds left
 * and decides whether the button is ready. Touch and shader change together in setReady, so a grey
 * button never takes taps.
 */
#include "Classes/screens/battle/SkillImageState.h"

#include "Classes/ui/kit/UIUtil.h"
#include "cscommon/base/Arithmetic.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/Label.h"

using namespace engine;

SkillImageState::SkillImageState(ImageView& button, Label& costLabel, std::function<void()> cast)
    : m_button(&button), m_costLabel(&costLabel) {
  TextStyle digits;
  digits.font = "fonts/digitround.fnt";
  m_coolDownLabel = Label::create({}, digits);
  m_coolDownLabel->setName("cool_down");
  m_coolDownLabel->setVisible(false);
  button.addChild(m_coolDownLabel);
  button.onTap(std::move(cast));
  setReady(false);
}

void SkillImageState::setCost(int anger) {
  m_costLabel->setText(anger);
  m_coolDown = 0;
}

void SkillImageState::startCoolDown(int seconds) { m_coolDown = static_cast<float>(seconds); }

void SkillImageState::update(float seconds, bool affordable) {
  m_coolDown -= seconds;
  const bool cooling = m_coolDown > 0;
  m_coolDownLabel->setVisible(cooling);
  if (cooling) m_coolDownLabel->setText(saturated(m_coolDown));

  const bool ready = affordable && !cooling;
  // The button's own touch state is the memory here: the shader is set only on a change, and a
  // hidden button stays untouchable.
  if (m_button->isVisible() && ready != m_button->isTouchable()) setReady(ready);
}

void SkillImageState::hide() {
  m_button->setVisible(false);
  setReady(false);
}

void SkillImageState::setReady(bool ready) {
  m_button->setTouchable(ready);
  UIUtil::setShaderType(m_button, ready ? MyShaderType::Normal : MyShaderType::Grey);
}
