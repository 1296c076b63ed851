#pragma once

#include <span>
#include <string_view>

#include "engine/Node.h"

/// The numbers and words that rise from a figure's feet and remove themselves. Delays are seconds.
namespace FloatingTexts {

/// The fonts of all of these but the skill's name.
std::span<const std::string_view> fonts();

void damage(engine::Node& figure, int amount, float delay);
void heal(engine::Node& figure, int amount, float delay);
/// A critical hit or a dodge.
void shout(engine::Node& figure, std::string_view text);

/// How long a state's label lasts after its delay.
inline constexpr float kStateSeconds = 1;
void state(engine::Node& figure, std::string_view text, float delay);

/// A skill's name. It stands still for a second, at a point of the field.
void playAniString(engine::Node& field, engine::Vec2 at, int z, std::string_view name, float delay);

}  // namespace FloatingTexts
