#pragma once

#include <memory>
#include <random>
#include <string_view>
#include <vector>

#include "engine/Node.h"

namespace engine {

struct Emitter;

/// A particle effect from a ".plist" file (docs/drawing.md). It runs from its creation, around the
/// node's position; when it has run out, the node stays.
class Particles : public Node {
 public:
  /// A missing or damaged file is reported, and the effect emits placeholders.
  static Particles* create(std::string_view file) { return make<Particles>(file); }

  explicit Particles(std::string_view file);

  /// Emits no more; the particles in flight live on.
  void stop() { m_emitting = false; }
  /// Drops the particles in flight and begins anew.
  void restart();
  bool isEmitting() const { return m_emitting; }
  size_t particleCount() const { return m_particles.size(); }

  /// The seconds by which a particle's life may be longer or shorter than the mean.
  float lifeVariance() const;

 protected:
  void animate(float seconds) override;
  void draw(Renderer& renderer, const Paint& paint) override;

 private:
  struct Particle {
    Vec2 origin;
    Vec2 velocity;
    float life;
    float spin;
    float startSize;
    float endSize;
    float age = 0;
  };

  void emit(float seconds);
  Particle newParticle();

  std::shared_ptr<const Emitter> m_emitter;
  std::vector<Particle> m_particles;
  std::minstd_rand m_random;
  float m_elapsed = 0;
  /// The particles that are due, with the fraction that earlier frames left over.
  float m_due = 0;
  bool m_emitting = false;
};

}  // namespace engine
