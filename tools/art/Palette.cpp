/*
 * Turns colour expressions into hex strings. An expression is read from its right end: the last
 * modifier is taken off and the rest parsed first, until a name or a hex value remains, so the
 * modifiers apply from left to right. Definitions go through the same parser and are stored as
 * finished values, so a name has to be defined before another colour uses it.
 */
#include "tools/art/Palette.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "tools/art/Clause.h"

namespace art {
namespace {

constexpr std::string_view kModifiers = "+-/";

Rgba modified(Rgba colour, char modifier, double percent) {
  const double part = std::clamp(percent / 100, 0.0, 1.0);
  if (modifier == '/') {
    colour.alpha *= part;
    return colour;
  }
  // At 20 percent a channel of 0.5 becomes 0.6 with '+' and 0.4 with '-'.
  const double goal = modifier == '+' ? 1 : 0;
  for (double* channel : {&colour.red, &colour.green, &colour.blue}) {
    *channel = std::lerp(*channel, goal, part);
  }
  return colour;
}

}  // namespace

Rgba Rgba::fromHex(std::string_view hex) {
  if ((hex.size() != 7 && hex.size() != 9) || hex[0] != '#' ||
      hex.find_first_not_of("0123456789abcdefABCDEF", 1) != std::string_view::npos) {
    throw Mistake(fmt::format("unknown colour \"{}\"", hex));
  }
  // Seven characters leave nothing at position 7, so the opacity falls back to 1.
  const auto part = [&](size_t at) {
    return at < hex.size() ? std::stoi(std::string(hex.substr(at, 2)), nullptr, 16) / 255.0 : 1;
  };
  return {part(1), part(3), part(5), part(7)};
}

std::string Rgba::toHex() const {
  const auto byte = [](double part) { return std::lround(part * 255); };
  return fmt::format("#{:02x}{:02x}{:02x}{:02x}", byte(red), byte(green), byte(blue), byte(alpha));
}

void Palette::define(const std::string& name, std::string_view colour) {
  if (!m_colours.emplace(name, parse(colour)).second) {
    throw Mistake(fmt::format("the colour \"{}\" is defined twice", name));
  }
}

std::string Palette::resolve(std::string_view colours) const {
  std::string resolved;
  for (const std::string& stop : split(colours, ',')) {
    // Without an '@' the tail is empty; "gold@40" keeps its "@40" behind the hex value.
    const size_t place = std::min(stop.find('@'), stop.size());
    if (!resolved.empty()) resolved += ',';
    resolved += parse(stop.substr(0, place)).toHex() + stop.substr(place);
  }
  return resolved;
}

Rgba Palette::parse(std::string_view colour) const {
  const size_t last = colour.find_last_of(kModifiers);
  if (last != std::string_view::npos) {
    return modified(parse(colour.substr(0, last)), colour[last], toNumber(colour.substr(last + 1)));
  }
  const auto named = m_colours.find(colour);
  return named == m_colours.end() ? Rgba::fromHex(colour) : named->second;
}

}  // namespace art
