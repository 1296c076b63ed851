// engine-draw: the instructions of a frame of 2,000 moving sprites of one sheet, over those of a
// bare OpenGL loop that moves the same quads and uploads them, counted by callgrind, which holds on
// a loaded machine where their times do not. Neither fills pixels, so that the software driver's
// rasterising, which both share, does not hide the engine's own work.

#include <GLES2/gl2.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <functional>
#include <random>
#include <vector>

#include "bench/Figure.h"
#include "engine/Actions.h"
#include "engine/Director.h"
#include "engine/Surface.h"
#include "engine/draw/Renderer.h"
#include "engine/draw/Shader.h"
#include "engine/draw/Sprite.h"
#include "engine/draw/Texture.h"

namespace {

using namespace engine;

constexpr int kSpriteCount = 2000;
constexpr float kSide = 8;
constexpr int kSheetFrames = 8;
constexpr float kFrameSeconds = 1.0f / 60;
/// Every sprite goes this far in a second, and back in the next.
constexpr Vec2 kSwing{40, 25};
/// Frames counted of each, after as many that settle the caches.
constexpr int kFrames = 30;
constexpr double kLimit = 3;

struct Mover {
  Vec2 start;
  /// Of its frame in the sheet.
  float left;
};

std::vector<Mover> scatter() {
  std::minstd_rand random;
  std::uniform_real_distribution<float> share(0.05f, 0.9f);
  std::vector<Mover> movers;
  for (int i = 0; i < kSpriteCount; ++i) {
    movers.push_back({kStageSize.at({share(random), share(random)}),
                      kSide * static_cast<float>(i % kSheetFrames)});
  }
  return movers;
}

/// The instructions of a frame of `work`, once as many frames have gone before.
double instructionsPerFrame(const std::function<void()>& work) {
  for (int i = 0; i < kFrames; ++i) work();
  return bench::instructionsPerCall(work, kFrames);
}

double engineInstructions(const std::vector<Mover>& movers, const std::shared_ptr<Texture>& sheet,
                          const Surface& surface) {
  Director* director = Director::instance();
  director->runScene(Node::create());
  for (const Mover& mover : movers) {
    Sprite* sprite = Sprite::create({sheet, {{mover.left, 0}, {kSide, kSide}}});
    sprite->setPosition(mover.start);
    sprite->runAction(
        act::forever(act::sequence({act::moveBy(1, kSwing), act::moveBy(1, -kSwing)})));
    director->scene()->addChild(sprite);
  }
  Renderer renderer;
  renderer.setRasterizing(false);
  return instructionsPerFrame([&] {
    director->step(kFrameSeconds);
    renderer.beginFrame(surface.width(), surface.height());
    director->draw(renderer);
    renderer.endFrame();
  });
}

/// One upload of a plain array, with the same shader, texture and blending set.
double bareInstructions(const std::vector<Mover>& movers, Texture& sheet) {
  using Vertex = QuadBatch::Vertex;
  constexpr std::array<Vec2, 4> kCorners{{{0, 0}, {kSide, 0}, {kSide, kSide}, {0, kSide}}};
  std::vector<Vertex> vertices(movers.size() * kCorners.size());

  Shader::normal().use(kStageSize);
  sheet.bind();
  glDisable(GL_SCISSOR_TEST);
  GLuint buffer = 0;
  glGenBuffers(1, &buffer);
  glBindBuffer(GL_ARRAY_BUFFER, buffer);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
  glVertexAttribPointer(Shader::kPosition, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                        reinterpret_cast<const void*>(offsetof(Vertex, position)));
  glVertexAttribPointer(Shader::kTexCoord, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                        reinterpret_cast<const void*>(offsetof(Vertex, texCoord)));
  glVertexAttribPointer(Shader::kColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex),
                        reinterpret_cast<const void*>(offsetof(Vertex, color)));

  float time = 0;
  const double instructions = instructionsPerFrame([&] {
    time = std::fmod(time + kFrameSeconds, 2.0f);
    const Vec2 offset = kSwing * (1 - std::abs(1 - time));
    auto vertex = vertices.begin();
    for (const Mover& mover : movers) {
      const Vec2 place{std::floor(mover.start.x + offset.x), std::floor(mover.start.y + offset.y)};
      for (const Vec2 corner : kCorners) {
        *vertex++ = {place + corner,
                     {(mover.left + corner.x) / (kSide * kSheetFrames), 1 - corner.y / kSide}};
      }
    }
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex)),
                 vertices.data(), GL_STREAM_DRAW);
  });
  glDeleteBuffers(1, &buffer);
  return instructions;
}

}  // namespace

int main(int, char** argv) {
  bench::runUnderCallgrind(argv);
  const Surface surface({.offscreen = true});
  constexpr int kPixels = static_cast<int>(kSide);
  const auto sheet =
      std::make_shared<Texture>(Image(kPixels * kSheetFrames, kPixels, {240, 180, 60, 200}));
  const std::vector<Mover> movers = scatter();

  const double withEngine = engineInstructions(movers, sheet, surface);
  bench::printFigure("engine-draw", withEngine / bareInstructions(movers, *sheet), kLimit);
}
