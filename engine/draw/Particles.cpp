/*
 * Simulates and draws one particle effect from a shared, read-only emitter. Each step ages the
 * living particles, emits new ones and then removes the expired. A particle keeps only its birth
 * values and its age; drawing works out place, size, turn and colour from these, so the path does
 * not depend on the length of the steps.
 */
#include "engine/draw/Particles.h"

#include <algorithm>
#include <numbers>

#include "engine/draw/Emitter.h"
#include "engine/draw/Renderer.h"

namespace engine {
namespace {

constexpr size_t kMostParticles = 2000;

// The share has to lie from 0 to 1 for the channels to fit a byte. Fractions are cut: half way
// from 255 to 0 is 127.
Color mix(Color from, Color to, float share) {
  const auto channel = [share](float a, float b) {
    return static_cast<uint8_t>(std::lerp(a, b, share));
  };
  return {channel(from.r, to.r), channel(from.g, to.g), channel(from.b, to.b),
          channel(from.a, to.a)};
}

}  // namespace

Particles::Particles(std::string_view file) : m_emitter(Emitter::load(file)) {
  // Each effect scatters differently, yet every run of the program alike.
  static std::mt19937 seeds;
  m_random.seed(seeds());
  setAnimated(true);
  restart();
}

void Particles::restart() {
  m_particles.clear();
  m_elapsed = 0;
  m_due = m_emitter->burst;
  m_emitting = true;
}

float Particles::lifeVariance() const { return m_emitter->life.variance; }

void Particles::animate(float seconds) {
  for (Particle& particle : m_particles) particle.age += seconds;
  // After the ageing, so that new particles start at age 0.
  if (m_emitting) emit(seconds);
  // Last, so that a particle born with a life of 0 or less, as a wide variance allows, goes before
  // it is drawn. Drawing divides by the life and relies on this.
  std::erase_if(m_particles,
                [](const Particle& particle) { return particle.age >= particle.life; });
}

void Particles::emit(float seconds) {
  const float duration = m_emitter->duration;
  if (duration >= 0 && m_elapsed + seconds >= duration) {
    // The last step counts only up to the end: with a duration of 1 and 0.9 elapsed, a step of 0.2
    // emits for 0.1.
    seconds = duration - m_elapsed;
    m_emitting = false;
  }
  m_elapsed += seconds;
  m_due += m_emitter->rate * seconds;
  // At a rate of 30, a step of 0.05 makes 1.5 due: one particle is born and 0.5 waits for the next
  // step.
  for (; m_due >= 1 && m_particles.size() < kMostParticles; --m_due) {
    m_particles.push_back(newParticle());
  }
  // Whole particles still due at the limit are dropped, so they do not pour out once there is
  // room.
  m_due = std::fmod(m_due, 1.0f);
}

Particles::Particle Particles::newParticle() {
  const auto pick = [this](Emitter::Spread spread) {
    return spread.mean + spread.variance * std::uniform_real_distribution<float>(-1, 1)(m_random);
  };
  const Emitter& emitter = *m_emitter;
  const float radians = pick(emitter.angle) * std::numbers::pi_v<float> / 180;
  // The area is centred on the node: a width of 100 scatters from -50 to 50.
  return {.origin = {pick({0, emitter.area.x / 2}), pick({0, emitter.area.y / 2})},
          .velocity = Vec2{std::cos(radians), std::sin(radians)} * pick(emitter.speed),
          .life = pick(emitter.life),
          .spin = pick(emitter.spin),
          .startSize = pick(emitter.startSize),
          .endSize = pick(emitter.endSize)};
}

void Particles::draw(Renderer& renderer, const Paint& paint) {
  constexpr Rect kUnitSquare{{-0.5f, -0.5f}, {1, 1}};
  const Emitter& emitter = *m_emitter;
  for (const Particle& particle : m_particles) {
    const float age = particle.age;
    const float share = age / particle.life;
    const Vec2 place =
        particle.origin + particle.velocity * age + emitter.gravity * (age * age / 2);
    // A variance can make a size negative, which would mirror the picture; it is drawn with no
    // extent instead.
    const float side = std::max(0.0f, std::lerp(particle.startSize, particle.endSize, share));

    Paint look = paint.tinted(mix(emitter.startColor, emitter.endColor, share));
    look.transform = paint.transform * Transform::placing(place, {side, side}, particle.spin * age);
    look.blend = emitter.blend;
    renderer.drawPicture(emitter.picture, kUnitSquare, look);
  }
}

}  // namespace engine
