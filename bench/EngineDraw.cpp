// engine-draw: a frame of 2,000 moving sprites of one sheet, over a bare OpenGL loop that moves and
// draws the same quads.

#include <GLES2/gl2.h>

#include <algorithm>
#include <array>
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
constexpr int kRounds = 3;
constexpr double kLimit = 1.5;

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

double engineSeconds(const std::vector<Mover>& movers, const std::shared_ptr<Texture>& sheet,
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
  return bench::secondsPerCall([&] {
    director->step(kFrameSeconds);
    renderer.beginFrame(surface.width(), surface.height());
    director->draw(renderer);
    renderer.endFrame();
    glFinish();
  });
}

/// One draw call from a plain array, with the same shader, texture and blending.
double bareSeconds(const std::vector<Mover>& movers, Texture& sheet) {
  using Vertex = QuadBatch::Vertex;
  constexpr std::array<Vec2, 4> kCorners{{{0, 0}, {kSide, 0}, {kSide, kSide}, {0, kSide}}};
  std::vector<Vertex> vertices(movers.size() * kCorners.size());
  std::vector<GLushort> indices;
  for (size_t first = 0; first < vertices.size(); first += kCorners.size()) {
    for (const size_t i : {0, 1, 2, 0, 2, 3}) indices.push_back(static_cast<GLushort>(first + i));
  }

  Shader::normal().use(kStageSize);
  sheet.bind();
  glDisable(GL_SCISSOR_TEST);
  glBindBuffer(GL_ARRAY_BUFFER, 0);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
  const Vertex& first = vertices.front();
  glVertexAttribPointer(Shader::kPosition, 2, GL_FLOAT, GL_FALSE, sizeof first, &first.position);
  glVertexAttribPointer(Shader::kTexCoord, 2, GL_FLOAT, GL_FALSE, sizeof first, &first.texCoord);
  glVertexAttribPointer(Shader::kColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof first, &first.color);

  float time = 0;
  return bench::secondsPerCall([&] {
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
    glClear(GL_COLOR_BUFFER_BIT);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indices.size()), GL_UNSIGNED_SHORT,
                   indices.data());
    glFinish();
  });
}

}  // namespace

int main() {
  const Surface surface({.offscreen = true});
  constexpr int kPixels = static_cast<int>(kSide);
  const auto sheet =
      std::make_shared<Texture>(Image(kPixels * kSheetFrames, kPixels, {240, 180, 60, 200}));
  const std::vector<Mover> movers = scatter();

  // The two take turns, so that a change in the machine's load meets both.
  std::array<double, kRounds> ratios;
  for (double& ratio : ratios) {
    const double withEngine = engineSeconds(movers, sheet, surface);
    ratio = withEngine / bareSeconds(movers, *sheet);
  }
  std::ranges::sort(ratios);
  bench::printFigure("engine-draw", ratios[kRounds / 2], kLimit);
}
