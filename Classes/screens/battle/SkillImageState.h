#pragma once

#include <functional>

namespace engine {
class ImageView;
class Label;
}  // namespace engine

/// A hand-skill button: grey and untouchable while it cools down or the anger is too low.
class SkillImageState {
 public:
  SkillImageState(engine::ImageView& button, engine::Label& costLabel, std::function<void()> cast);

  /// For the fighter who now has the seat. Ends the cool-down.
  void setCost(int anger);
  void startCoolDown(int seconds);
  /// `seconds` have passed.
  void update(float seconds, bool affordable);
  void hide();

 private:
  void setReady(bool ready);

  engine::ImageView* m_button;
  engine::Label* m_costLabel;
  engine::Label* m_coolDownLabel;
  float m_coolDown = 0;
};
