/*
 * Turns a particle file into an emitter that effects share. The load goes through a cache, which
 * on a miss reads the property list key by key, each absent key falling back to a default. A file
 * that cannot be read, or that would emit nothing, yields a small fountain of placeholder pictures
 * instead, and that result is cached like a good one.
 */
#include "engine/draw/Emitter.h"

#include <algorithm>

#include "engine/Files.h"
#include "engine/draw/FileCache.h"
#include "engine/draw/PropertyList.h"
#include "engine/draw/Texture.h"

namespace engine {
namespace {

Picture softDot() {
  constexpr int kSide = 32;
  constexpr double kRadius = (kSide - 1) / 2.0;
  Image dot(kSide, kSide, kWhite);
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) {
      // Nearness runs from 1 at the centre, between the four middle pixels, to 0 at the radius.
      // The smooth curve n²(3 - 2n) then flattens both ends: half way out gives 127, and the
      // outermost rows and columns come out clear.
      const double nearness = std::max(0.0, 1 - std::hypot(x - kRadius, y - kRadius) / kRadius);
      dot.at(x, y).a = static_cast<uint8_t>(255 * nearness * nearness * (3 - 2 * nearness));
    }
  }
  return Picture::of(std::make_shared<Texture>(std::move(dot)));
}

Emitter::Spread readSpread(const PropertyList& list, const std::string& key,
                           Emitter::Spread fallback) {
  // An absent variance is 0 whatever the fallback's variance is; only the mean is taken over.
  return {list[key].numberOr(fallback.mean), list[key + "Variance"].numberOr(0)};
}

Vec2 readPair(const PropertyList& value) {
  const std::vector<float> numbers = value.numbers();
  // Anything but exactly two numbers counts as (0, 0).
  return numbers.size() == 2 ? Vec2{numbers[0], numbers[1]} : Vec2{};
}

Color readColor(const PropertyList& value, Color fallback) {
  std::vector<float> numbers = value.numbers();
  if (numbers.empty()) return fallback;
  // Channels left out are full, so "10, 20, 30" is opaque. Numbers beyond the four are dropped.
  numbers.resize(4, 255);
  const auto byte = [&](int i) { return static_cast<uint8_t>(std::clamp(numbers[i], 0.f, 255.f)); };
  return {byte(0), byte(1), byte(2), byte(3)};
}

Emitter read(std::string_view file, const PropertyList& list) {
  Emitter emitter;
  const std::string& texture = list["texture"].text;
  emitter.picture = texture.empty() ? softDot() : Picture::load(Files::beside(file, texture));
  emitter.blend = list["additive"].isTrue() ? Blend::Additive : Blend::Normal;
  emitter.rate = list["rate"].numberOr(0);
  emitter.burst = list["burst"].numberOr(0);
  emitter.duration = list["duration"].numberOr(emitter.duration);
  emitter.area = readPair(list["area"]);
  emitter.gravity = readPair(list["gravity"]);
  emitter.life = readSpread(list, "life", emitter.life);
  emitter.speed = readSpread(list, "speed", emitter.speed);
  emitter.angle = readSpread(list, "angle", emitter.angle);
  emitter.spin = readSpread(list, "spin", emitter.spin);
  emitter.startSize = readSpread(list, "startSize", emitter.startSize);
  // Needs startSize to have been read already: without an end size, particles keep the mean start
  // size.
  emitter.endSize = readSpread(list, "endSize", emitter.startSize);
  emitter.startColor = readColor(list["startColor"], kWhite);
  emitter.endColor = readColor(list["endColor"], emitter.startColor * Color{.a = 0});
  return emitter;
}

Emitter readOrPlaceholder(std::string_view file) {
  if (const auto list = PropertyList::load(file)) {
    Emitter emitter = read(file, *list);
    // Either one is enough: a burst alone makes a single puff, a rate alone a steady stream.
    if (emitter.rate > 0 || emitter.burst > 0) return emitter;
    Content::report(file, "a particle effect needs a rate or a burst");
  }
  return {.picture = Picture::placeholder(), .rate = 2, .burst = 1, .speed = {40}};
}

}  // namespace

std::shared_ptr<const Emitter> Emitter::load(std::string_view file) {
  static FileCache<const Emitter> cache;
  return cache.get(file, [file] { return std::make_shared<Emitter>(readOrPlaceholder(file)); });
}

}  // namespace engine
