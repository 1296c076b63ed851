/*
 * Builds a label for each kind of message, hands it to `play` with a motion, and keeps no hold on
 * it. `play` wraps the motion so that the label stays hidden for the delay, then moves and is
 * removed. The motions must therefore end by themselves, or the label would stay. Numbers, shouts
 * and states are children of the figure and move along with it, while a skill's name belongs to
 * the field.
 */
#include "Classes/screens/battle/FloatingTexts.h"

#include <string>

#include "engine/Actions.h"
#include "engine/widgets/Label.h"

using namespace engine;

namespace FloatingTexts {
namespace {

constexpr int kStateZ = 10;

constexpr std::string_view kDamageFont = "fonts/reddigit.fnt";
constexpr std::string_view kHealFont = "fonts/greendigit.fnt";
constexpr std::string_view kShoutFont = "cocosui/skillchar.fnt";
constexpr std::string_view kStateFont = "fonts/skillact.fnt";
// A font used by a new kind of label has to be added here too, or `fonts` will not report it.
constexpr std::string_view kFonts[] = {kDamageFont, kHealFont, kShoutFont, kStateFont};
constexpr Color kSkillNameColor{0, 255, 0};

Label* addLabel(Node& parent, int z, std::string_view name, std::string_view text,
                std::string_view font) {
  TextStyle style;
  style.font = font;
  Label* label = Label::create(text, style);
  label->setName(name);
  parent.addChild(label, z);
  return label;
}

/// A leap, and then a slower climb.
ActionPtr rise(float leap, float climb) {
  // Takes 0.6 seconds in all, and the label ends at the sum of both heights.
  return act::sequence({act::moveBy(0.1f, {0, leap}), act::moveBy(0.5f, {0, climb})});
}

/// Hides the label for the delay, and removes it when its motion is over.
void play(Label& label, float delay, ActionPtr motion) {
  label.setVisible(false);
  label.runAction(
      act::sequence({act::delay(delay), act::show(), std::move(motion), act::removeSelf()}));
}

}  // namespace

std::span<const std::string_view> fonts() { return kFonts; }

void damage(Node& figure, int amount, float delay) {
  Label* label =
      addLabel(figure, figure.z() + 1, "damage_number", std::to_string(amount), kDamageFont);
  label->setScale(0);
  const ActionPtr pop = act::sequence({act::scaleTo(0.2f, 1.4f), act::scaleTo(0.1f, 1)});
  // Climb and pop run side by side: the number swells to 1.4 and settles at 1 within 0.3 seconds,
  // while it rises 150 in 0.6.
  play(*label, delay, act::spawn({rise(50, 100), pop}));
}

void heal(Node& figure, int amount, float delay) {
  Label* label = addLabel(figure, figure.z() + 1, "heal_number", std::to_string(amount), kHealFont);
  play(*label, delay, act::moveBy(0.5f, {0, 50}));
}

void shout(Node& figure, std::string_view text) {
  Label* label = addLabel(figure, figure.z() + 1, "fight_text", text, kShoutFont);
  label->setScale(0);
  play(*label, 0, act::spawn({rise(80, 120), act::scaleTo(0.5f, 3.4f)}));
}

void state(Node& figure, std::string_view text, float delay) {
  Label* label = addLabel(figure, kStateZ, "state_label", text, kStateFont);
  // The 0.6 seconds of rising and 0.4 of fading make up `kStateSeconds`; change them together.
  play(*label, delay, act::sequence({rise(60, 110), act::fadeOut(0.4f)}));
}

void playAniString(Node& field, Vec2 at, int z, std::string_view name, float delay) {
  TextStyle style;
  style.outline = 2;
  Label* label = Label::create(name, style);
  label->setColor(kSkillNameColor);
  label->setPosition(at);
  field.addChild(label, z);
  // The motion is a mere wait, which keeps the name in place for its second.
  play(*label, delay, act::delay(1));
}

}  // namespace FloatingTexts
