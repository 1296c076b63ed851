/*
 * Draws small scenes off-screen and checks both the pixels and the number of draw calls, so that
 * batching may save calls but not change the picture. A test either puts nodes on the stage or
 * passes render a function that calls the renderer directly; render then keeps the frame that
 * pixel and count look at. Squares of pure colour make the expected counts plain areas. Where a
 * test draws the same thing twice, the first frame lets the renderer prepare shared texture pages
 * and programs, and the call count settles in the second.
 */
#include "engine/draw/ClipNode.h"
#include "engine/draw/ColorLayer.h"
#include "engine/draw/GlyphAtlas.h"
#include "engine/draw/Polygon.h"
#include "engine/draw/Shader.h"
#include "engine/draw/Sprite.h"
#include "engine/draw/Texture.h"
#include "tests/engine/draw/DrawingTest.h"

namespace engine {
namespace {

class RendererTest : public DrawingTest {
 protected:
  /// The ice look, from a vertex shader that the built-in program does not take in, so that it is
  /// drawn with a program of its own.
  std::shared_ptr<Shader> ownProgram() const {
    // The files of a test are written before the first render, so loading a shader has to work
    // before there is a surface.
    write("shader/Own.vsh", R"(
      attribute vec4 a_position;
      attribute vec4 a_color;
      attribute vec2 a_texCoord;
      uniform mat4 u_projection;
      varying vec4 v_color;
      varying vec2 v_texCoord;
      void main() {
        gl_Position = u_projection * a_position;
        v_color = a_color.rgba;
        v_texCoord = a_texCoord;
      })");
    return Shader::load("shader/Own.vsh", "shader/IceShader.fsh");
  }
};

TEST_F(RendererTest, SpritesStandUprightFlipAndTurnInOneBatch) {
  writeSquares("four.png", 10, {{kRed, kGreen}, {kBlue, kWhite}});
  show(Sprite::create("four.png"), {0.5f, 0});
  show(Sprite::create("four.png"), {100, 0})->setFlippedX(true);
  // Turned clockwise about its lower left corner at (200, 20), it covers x from 200 to 220 and y
  // from 0 to 20. The red square's middle, 5 right and 15 up, ends 15 right and 5 down, at (215,
  // 15).
  show(Sprite::create("four.png"), {200, 20})->setRotation(90);
  render();

  EXPECT_EQ(pixel(5, 15), kRed);
  EXPECT_EQ(pixel(15, 5), kWhite);
  EXPECT_EQ(pixel(105, 15), kGreen);
  EXPECT_EQ(pixel(215, 15), kRed);
  EXPECT_EQ(count(kGreen), 300) << "a picture at its own size is not blurred, even between pixels";
  EXPECT_EQ(renderer.drawCalls(), 1);
}

TEST_F(RendererTest, ASpriteDrawnAgainShowsWhateverChangedSinceTheFrameBefore) {
  // A sprite keeps what it worked out for its last frame, which none of these may leave stale.
  writeSquares("four.png", 10, {{kRed, kGreen}, {kBlue, kWhite}});
  writeSquares("blue.png", 10, {{kBlue}});
  // The parent stays at the origin, so at scale 1 it does not move the sprite and the pixel
  // positions below are the sprite's own.
  Node* parent = add(Node::create());
  Sprite* sprite = show(Sprite::create("four.png"), {40, 40});
  parent->addChild(sprite);
  render();
  EXPECT_EQ(pixel(45, 55), kRed);

  sprite->setFlippedX(true);
  render();
  EXPECT_EQ(pixel(45, 55), kGreen);

  sprite->setFlippedX(false);
  sprite->setRotation(90);
  render();
  EXPECT_EQ(pixel(55, 35), kRed) << "turned clockwise about its corner";

  sprite->setRotation(0);
  sprite->setScale(2);
  render();
  // At scale 2 this pixel is 35 above the corner and 15 to its right, which is (7.5, 17.5) in the
  // picture, in the red square.
  EXPECT_EQ(pixel(55, 75), kRed);
  EXPECT_EQ(pixel(75, 75), kGreen);

  sprite->setScale(1);
  parent->setScale(2);
  render();
  // The parent's scale moves the corner to (80, 80) as well as stretching the picture, so this is
  // again the point (5, 15) of it.
  EXPECT_EQ(pixel(90, 110), kRed) << "the parent's stretch reaches it";

  parent->setScale(1);
  sprite->setPicture("blue.png");
  render();
  EXPECT_EQ(pixel(45, 45), kBlue);
  // The new picture is 10 by 10 instead of 20 by 20: the sprite must take over its size, leaving
  // this pixel bare.
  EXPECT_EQ(pixel(55, 55), kBlack);

  sprite->setSize({40, 40});
  render();
  EXPECT_THAT(pixel(75, 75), IsAbout(kBlue)) << "stretched to its new size";
}

TEST_F(RendererTest, APictureJoinsAnEarlierBatchOnlyWhenNothingBetweenCoversIt) {
  writeSquares("red.png", 10, {{kRed}});
  writeSquares("blue.png", 10, {{kBlue}});
  // Small pictures share a texture, so the shaders tell the two apart.
  const Picture red = Picture::load("red.png");
  const Picture blue = Picture::load("blue.png");
  const auto ice = ownProgram();
  // Draws red, blue, red, each 10 wide and step apart. Blue has its own shader, so it cannot share
  // a call with the reds.
  const auto drawInTurn = [&](float step) {
    render([&] {
      for (int i = 0; i < 3; ++i) {
        const Rect box{{step * static_cast<float>(i), 0}, {10, 10}};
        renderer.drawPicture(i % 2 == 0 ? red : blue, box,
                             {.shader = i % 2 == 1 ? ice.get() : nullptr});
      }
    });
  };

  drawInTurn(10);
  EXPECT_EQ(renderer.drawCalls(), 2) << "pictures that only touch are drawn out of turn";
  EXPECT_EQ(count(kRed), 2 * 100);

  // Now the boxes start at 0, 5 and 10. The last red overlaps the blue and would vanish beneath it
  // if it joined the first red's batch.
  drawInTurn(5);
  EXPECT_EQ(renderer.drawCalls(), 3);
  // The blue leaves 5 columns of the first red, and the second is whole.
  EXPECT_EQ(count(kRed), 5 * 10 + 100) << "the last red goes over the blue";
  EXPECT_EQ(pixel(12, 5), kRed);
}

TEST_F(RendererTest, ALookFromFilesIsDrawnWithPlainPicturesAsItsOwnProgramWouldDrawIt) {
  writeSquares("figure.png", 10, {{{200, 120, 40}, {30, 60, 250, 128}}});
  const Picture figure = Picture::load("figure.png");
  const auto ice = Shader::load("shader/IceShader.vsh", "shader/IceShader.fsh");
  // The same look by the other route, which serves as the measure for the one that the built-in
  // program takes in.
  const auto ownIce = ownProgram();
  const auto draw = [&] {
    render([&] {
      renderer.fillRect({{0, 0}, {100, 10}}, {.color = kBlue});
      renderer.drawPicture(figure, {{0, 0}, {20, 10}}, {.shader = ice.get()});
      renderer.drawPicture(figure, {{20, 0}, {20, 10}}, {.color = {.a = 128}});
      renderer.drawPicture(figure, {{40, 0}, {20, 10}}, {.shader = ownIce.get()});
      renderer.drawPicture(figure, {{60, 0}, {20, 10}}, {.color = {.a = 128}, .grey = true});
    });
  };
  draw();
  EXPECT_EQ(renderer.drawCalls(), 4) << "until the frame's end a new look has a program of its own";
  draw();
  EXPECT_EQ(renderer.drawCalls(), 2) << "then the built-in program draws it with the plain ones";
  // One pixel in the opaque half of the figure and one in the half-transparent half, each against
  // its twin 40 to the right.
  for (const int x : {5, 15}) EXPECT_EQ(pixel(x, 5), pixel(x + 40, 5)) << x;
  EXPECT_THAT(pixel(5, 5), testing::Not(IsAbout(Color{200, 120, 40})));
  // Half of (200, 120, 40) over blue: 200 * 128 / 255 is 100, 120 gives 60, and 20 + 127 gives
  // 147.
  EXPECT_THAT(pixel(25, 5), IsAbout(Color{100, 60, 147}));
  // Grey comes before blending: 0.3 * 200 + 0.59 * 120 + 0.11 * 40 is about 135, half of that is
  // 67, and the blue behind adds 127 to the last channel.
  EXPECT_THAT(pixel(65, 5), IsAbout(Color{67, 67, 195}));
}

TEST_F(RendererTest, APictureGoesBackToTheEarliestBatchThatNothingBetweenCovers) {
  // Side by side, each a shadow, a figure in a shader of its own over it, and a bar over that.
  writeSquares("shadow.png", 10, {{kBlue}});
  writeSquares("figure.png", 10, {{kWhite}});
  writeSquares("bar.png", 10, {{kRed}});
  const auto ice = ownProgram();
  for (int i = 0; i < 3; ++i) {
    const float x = 20 * static_cast<float>(i);
    show(Sprite::create("shadow.png"), {x, 0});
    show(Sprite::create("figure.png"), {x, 5})->setShader(ice);
    show(Sprite::create("bar.png"), {x, 10});
  }
  // Nothing of the last touches the surface.
  show(Sprite::create("figure.png"), {-10, 0})->setShader(ice);
  render();

  // One call each for the shadows, the figures and the bars, where drawing strictly in turn would
  // need nine. Within a column the order must hold, which the three heights below check.
  EXPECT_EQ(renderer.drawCalls(), 3);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(pixel(20 * i + 5, 2), kBlue);
    EXPECT_THAT(pixel(20 * i + 5, 7), testing::Not(testing::AnyOf(kBlue, kWhite, kRed)));
    EXPECT_EQ(pixel(20 * i + 5, 12), kRed);
  }
}

TEST_F(RendererTest, SmallPicturesLettersAndFillsShareABatchAndStayApart) {
  writeSquares("red.png", 2, {{kRed}});
  writeSquares("green.png", 2, {{kGreen}});
  const Picture red = Picture::load("red.png");
  const Picture green = Picture::load("green.png");
  // The atlas is a temporary that is gone after this statement, so the picture has to keep the
  // texture alive by itself.
  const Picture letter = GlyphAtlas().add(4, 4, std::vector<uint8_t>(16, 255));
  const auto draw = [&] {
    render([&] {
      renderer.fillRect({{0, 0}, {300, 100}}, {.color = kBlue});
      renderer.drawPicture(red, {{0, 0}, {100, 100}}, {});
      renderer.drawPicture(green, {{100, 0}, {100, 100}}, {});
      renderer.drawPicture(letter, {{200, 0}, {100, 100}}, {.color = kRed});
    });
  };

  draw();
  // The three squares cover the blue fill completely, so one blurred edge would already make the
  // counts fall short.
  EXPECT_EQ(count(kRed), 2 * 100 * 100);
  EXPECT_EQ(count(kGreen), 100 * 100) << "stretched, each takes nothing from its neighbours";
  // A copy is needed, as render overwrites frame.
  const Image before = frame;
  draw();
  EXPECT_EQ(renderer.drawCalls(), 1) << "once their page is made";

  // Everything on the graphics side is lost here, the shared page included, and must be made again
  // from what is kept in memory.
  surface->rebuildContext();
  draw();
  EXPECT_TRUE(frame == before);
}

TEST_F(RendererTest, AFillMakesNoPageThatNoPictureNeeds) {
  writeSquares("red.png", 2, {{kRed}});
  const Picture red = Picture::load("red.png");
  const auto fill = [&] { renderer.fillRect({{0, 0}, {10, 10}}, {.color = kBlue}); };
  // Loading the picture and drawing a fill must not yet cost texture memory; drawing the picture
  // does.
  render(fill);
  EXPECT_EQ(pixel(5, 5), kBlue);
  EXPECT_FALSE(red.texture->hasStorage()) << "the fill's page, which the picture shares";

  render([&] {
    fill();
    renderer.drawPicture(red, {{10, 0}, {10, 10}}, {});
  });
  EXPECT_TRUE(red.texture->hasStorage());
  EXPECT_EQ(count(kBlue), 100);
  EXPECT_EQ(count(kRed), 100);
}

TEST_F(RendererTest, BlendsTintsAddsAndGreys) {
  writeSquares("half.png", 10, {{{255, 0, 0, 128}}});
  const Picture half = Picture::load("half.png");
  const auto draw = [&] {
    render([&] {
      renderer.fillRect({{0, 0}, {100, 10}}, {.color = kBlue});
      renderer.drawPicture(half, {{0, 0}, {10, 10}}, {});
      renderer.drawPicture(half, {{10, 0}, {10, 10}}, {.color = {.a = 128}});
      renderer.drawPicture(half, {{20, 0}, {10, 10}}, {.blend = Blend::Additive});
      renderer.fillRect({{30, 0}, {10, 10}}, {.color = kRed, .grey = true});
    });
  };
  draw();
  // The half red gives 128 and leaves 127 of the blue.
  EXPECT_THAT(pixel(5, 5), IsAbout(Color{128, 0, 127}));
  // The two opacities multiply: 128 * 128 / 255 is 64, leaving 191 of the blue.
  EXPECT_THAT(pixel(15, 5), IsAbout(Color{64, 0, 191}));
  // Adding leaves the blue whole, yet the last check wants this in the same call as normal
  // blending.
  EXPECT_THAT(pixel(25, 5), IsAbout(Color{128, 0, 255}));
  EXPECT_THAT(pixel(35, 5), IsAbout(Color{76, 76, 76}));
  draw();
  EXPECT_EQ(renderer.drawCalls(), 1) << "grey is drawn with the plain look, once the page is made";
}

TEST_F(RendererTest, StretchedRegionsAndNineSlicesTakeNothingFromTheirNeighbours) {
  writeSquares("frame.png", 4, {{kRed, kRed, kRed}, {kRed, kGreen, kRed}, {kBlue, kBlue, kBlue}});
  const Picture whole = Picture::load("frame.png");

  // Cuts out the green middle square. Smoothing at its edges would mix in the red and blue around
  // it and lower the count.
  render([&] { renderer.drawPicture({whole.texture, {{4, 4}, {4, 4}}}, {{}, {100, 100}}, {}); });
  EXPECT_EQ(count(kGreen), 100 * 100);

  // Borders of 4 leave a middle of 100 by 50 out of 108 by 58. The box starts at 10.3, and the
  // exact counts hold only if it is moved to whole pixels.
  render([&] { renderer.drawNineSlice(whole, {4, 4, 4, 4}, {{10.3f, 0}, {108, 58}}, {}); });
  EXPECT_EQ(count(kGreen), 100 * 50);
  EXPECT_EQ(count(kBlue), 108 * 4);
  EXPECT_EQ(pixel(50, 0), kBlue);

  // Borders of 4 above and below need 8 rows but there are 4, so each gets 2 and the green middle
  // disappears.
  render([&] { renderer.drawNineSlice(whole, {4, 4, 4, 4}, {{}, {20, 4}}, {}); });
  EXPECT_EQ(count(kRed), 20 * 2) << "borders that do not fit shrink";
  EXPECT_EQ(count(kBlue), 20 * 2);
}

TEST_F(RendererTest, WhatABoxClipsIsDrawnInTheSameBatchesAsTheRest) {
  const auto fill = [&](float x, Color color) {
    renderer.fillRect({{x, 0}, {10, 10}}, {.color = color});
  };
  render([&] {
    fill(0, kBlue);
    renderer.pushClip({{0, 0}, {25, 5}}, {});
    fill(10, kRed);
    fill(20, kRed);
    // Larger than the outer box, so it must not widen what may be drawn.
    renderer.pushClip({{0, 0}, {100, 100}}, {});
    fill(20, kGreen);
    renderer.popClip();
    renderer.popClip();
    fill(30, kBlue);
    renderer.pushClip({{0, 0}, {25, 5}}, {});
    // Wholly outside the box, which ends at 25, so it adds nothing to the red count.
    fill(40, kRed);
    renderer.popClip();
    fill(50, kWhite);
  });
  EXPECT_EQ(count(kBlue), 2 * 100);
  // The red at 10 keeps 10 by 5. The one at 20 is cut to 5 by 5 and then hidden by the green.
  EXPECT_EQ(count(kRed), 10 * 5);
  EXPECT_EQ(count(kGreen), 5 * 5) << "an inner clip is cut by the outer";
  EXPECT_EQ(count(kWhite), 100);
  EXPECT_EQ(pixel(12, 7), kBlack);
  // The box is pushed twice with other drawing between, and still needs one call for both.
  EXPECT_EQ(renderer.drawCalls(), 2) << "the plain fills and those in the one box";
}

TEST_F(RendererTest, WhatAnOpaqueFillOverTheWholeClipHidesIsNotDrawn) {
  const auto ice = ownProgram();
  const auto drawOver = [&](Paint over) {
    render([&] {
      renderer.fillRect({{0, 0}, {10, 10}}, {.color = kRed});
      renderer.pushClip({{0, 0}, {50, 50}}, {});
      renderer.fillRect({{20, 0}, {10, 10}}, {.color = kRed, .shader = ice.get()});
      // Reaches from -10 to 90 both ways, so it fills the clip of 50 by 50 although it does not
      // fill the stage.
      renderer.fillRect({{-10, -10}, {100, 100}}, over);
      renderer.popClip();
    });
  };
  // The hidden fill has its own shader, so leaving it out shows up as one call less.
  drawOver({.color = kBlue});
  EXPECT_EQ(count(kBlue), 50 * 50);
  EXPECT_EQ(renderer.drawCalls(), 2) << "what was drawn outside the box is drawn";

  // An opacity of 254 is the nearest to opaque that still lets something through, so nothing below
  // may be dropped.
  drawOver({.color = {0, 0, 255, 254}});
  EXPECT_EQ(renderer.drawCalls(), 3) << "what shows through is drawn";

  render([&] {
    renderer.fillRect({{0, 0}, {10, 10}}, {.color = kRed, .shader = ice.get()});
    renderer.fillRect({{}, kStageSize}, {.color = kBlue});
  });
  EXPECT_EQ(count(kBlue), frame.width() * frame.height());
  EXPECT_EQ(renderer.drawCalls(), 1);
}

TEST_F(RendererTest, MasksNestInvertAndLeaveNothingBehind) {
  auto* outer = show(ClipNode::create(Polygon::createRect({{0, 0}, {100, 100}})));
  auto* hole = ClipNode::create(Polygon::createRect({{90, 90}, {50, 50}}));
  // Inverted, the mask lets through what lies outside its square. Of that square only the corner
  // from 90 to 100 lies within the outer mask, and there the blue stays visible.
  hole->setInverted(true);
  outer->addChild(ColorLayer::create(kBlue));
  outer->addChild(hole);
  hole->addChild(ColorLayer::create(kRed));
  // 300 wide, but as a child of the outer mask it is cut to 100. It follows the inverted node,
  // whose mask must be undone by then.
  auto* strip = ClipNode::create(Polygon::createRect({{0, 0}, {300, 10}}));
  strip->addChild(ColorLayer::create(kWhite));
  outer->addChild(strip);
  // Stands beside the outer mask, not in it; it would be empty if that mask were still in force.
  show(ClipNode::create(Polygon::createRect({{200, 0}, {10, 10}})))
      ->addChild(ColorLayer::create(kGreen));
  render();

  EXPECT_EQ(count(kBlue), 10 * 10);
  EXPECT_EQ(count(kWhite), 100 * 10);
  EXPECT_EQ(count(kRed), 100 * 100 - 10 * 10 - 100 * 10);
  EXPECT_EQ(count(kGreen), 10 * 10);
}

TEST_F(RendererTest, AConcavePolygonCoversEachPixelOnce) {
  // An L whose first corner cannot see the whole of it, as a fan from there would need.
  const std::vector<Vec2> ell{{100, 40}, {40, 40}, {40, 100}, {0, 100}, {0, 0}, {100, 0}};
  render([&] { renderer.fillPolygon(ell, {.color = {255, 0, 0, 128}}); });
  EXPECT_EQ(std::ranges::count_if(frame.pixels(), [](Color c) { return c != kBlack; }),
            100 * 40 + 40 * 60);
  // One layer of half red over black gives 128, two would give about 192, so 140 tells them apart.
  EXPECT_EQ(std::ranges::count_if(frame.pixels(), [](Color c) { return c.r > 140; }), 0)
      << "no pixel is blended twice";
}

TEST(Triangulation, CoversThePolygonWhateverItsTurnAndLeavesOutWhatHasNoArea) {
  // Adds up signed areas, where a triangle counts as positive when its corners turn anticlockwise.
  // Triangles turned the wrong way would lower the sum instead of passing unnoticed.
  const auto areaOf = [](const std::vector<Vec2>& corners) {
    float area = 0;
    for (const Triangle& t : triangulate(corners)) {
      area += ((t[1].x - t[0].x) * (t[2].y - t[0].y) - (t[2].x - t[0].x) * (t[1].y - t[0].y)) / 2;
    }
    return area;
  };
  struct Case {
    const char* shape;
    std::vector<Vec2> corners;
    float area;
  };
  // The clockwise L still has to give +64, 10 * 4 and 4 * 6, so the triangles turn one way
  // whatever the input does. The chart passes through (0, 0) twice and consists of two triangles
  // of 50. The last three shapes have no area and must neither fail nor add any.
  const Case cases[] = {
      {"square", {{0, 0}, {10, 0}, {10, 10}, {0, 10}}, 100},
      {"clockwise L", {{0, 0}, {0, 10}, {4, 10}, {4, 4}, {10, 4}, {10, 0}}, 64},
      {"chart with two corners in its middle",
       {{10, 0}, {0, 0}, {0, 10}, {-10, 0}, {0, 0}, {0, -10}},
       100},
      {"on one line", {{0, 0}, {5, 5}, {10, 10}}, 0},
      {"all in one point", {{3, 3}, {3, 3}, {3, 3}, {3, 3}}, 0},
      {"two corners", {{0, 0}, {1, 1}}, 0},
  };
  for (const Case& c : cases) EXPECT_FLOAT_EQ(areaOf(c.corners), c.area) << c.shape;
}

TEST_F(RendererTest, BoxClipsIntersectAlsoWhenMirroredOrTurned) {
  render([&] {
    // The mirroring turns x from -100..0 into 0..100. Together with the next clip, 50 to 100
    // across and 80 to 100 up remain.
    renderer.pushClip({{-100, 0}, {100, 100}}, {.a = -1});
    renderer.pushClip({{50, 80}, {100, 100}}, {});
    renderer.fillRect({{}, kStageSize}, {.color = kRed});
    renderer.popClip();
    renderer.popClip();
    // Turned by 45 degrees about (300, 300), the square becomes a diamond reaching right to about
    // 441.
    renderer.pushClip({{}, {100, 100}}, Transform::placing({300, 300}, {1, 1}, 45));
    renderer.fillRect({{}, kStageSize}, {.color = kGreen});
    renderer.popClip();
  });
  EXPECT_EQ(count(kRed), 50 * 20);
  EXPECT_EQ(pixel(370, 300), kGreen);
  // Inside the upright box around the diamond but outside the diamond, so clipping to that box
  // would wrongly paint it.
  EXPECT_EQ(pixel(310, 350), kBlack);
}

TEST_F(RendererTest, EveryEffectShaderChangesTheLookOfItsNodeOnly) {
  constexpr Color kSkin{200, 150, 100};
  auto* layer = show(ColorLayer::create(kSkin, {10, 10}));
  show(ColorLayer::create(kSkin, {10, 10}), {10, 0});
  for (const std::string name :
       {"Hoary", "BanishShader", "FireShader", "IceShader", "PoisonShader", "StoneShader"}) {
    layer->setShader(Shader::load("shader/" + name + ".vsh", "shader/" + name + ".fsh"));
    render();
    // Black is ruled out too, so a shader that draws nothing does not count as a change.
    EXPECT_THAT(pixel(5, 5), testing::Not(testing::AnyOf(IsAbout(kSkin), kBlack))) << name;
    EXPECT_EQ(pixel(15, 5), kSkin) << name;
  }
  // A shader that fell back to a placeholder would have left a report.
  EXPECT_THAT(Content::reports(), testing::IsEmpty());
}

TEST_F(RendererTest, AGreyNodeIsDrawnWithThePlainOnesAndItsChildrenKeepTheirColours) {
  constexpr Color kSkin{200, 150, 100};
  auto* grey = show(ColorLayer::create(kSkin, {10, 10}));
  grey->setGrey(true);
  auto* child = ColorLayer::create(kSkin, {10, 10});
  child->setPosition({10, 0});
  grey->addChild(child);
  show(ColorLayer::create(kSkin, {10, 10}), {20, 0});
  render();
  // By the weights for brightness, 0.3 * 200 + 0.59 * 150 + 0.11 * 100 is about 159, within the
  // tolerance.
  EXPECT_THAT(pixel(5, 5), IsAbout(Color{158, 158, 158}));
  EXPECT_EQ(pixel(15, 5), kSkin);
  EXPECT_EQ(pixel(25, 5), kSkin);
  EXPECT_EQ(renderer.drawCalls(), 1);

  // Grey is still set here. Were it applied as well, red and blue would come out equal.
  grey->setShader(Shader::load("shader/IceShader.vsh", "shader/IceShader.fsh"));
  render();
  EXPECT_NE(pixel(5, 5).r, pixel(5, 5).b) << "a shader comes first";
}

TEST_F(RendererTest, ATextureFromPixelsCanBeUpdated) {
  // The first value is the top row: full opacity there, none below. The picture itself is black,
  // so the upper pixel hides the white layer and the lower one shows it.
  const auto fog = std::make_shared<Texture>(Image::fromAlpha(1, 2, std::vector<uint8_t>{255, 0}));
  show(ColorLayer::create(kWhite));
  show(Sprite::create(Picture::of(fog)));
  render();
  EXPECT_EQ(pixel(0, 1), kBlack);
  EXPECT_EQ(pixel(0, 0), kWhite);

  // Written from the second row down. The new image is 5 by 5 and the texture has room for one
  // pixel there, so the rest must be cut off and the top row kept.
  fog->update(Image(5, 5, kRed), 0, 1);
  render();
  EXPECT_EQ(pixel(0, 1), kBlack);
  EXPECT_EQ(pixel(0, 0), kRed);
}

TEST_F(RendererTest, LiveNodesOutlastAPurgeAndARebuiltContext) {
  writeSquares("held.png", 10, {{kRed, kGreen}});
  writeSquares("loose.png", 10, {{kRed}});
  auto* sprite = show(Sprite::create("held.png"));
  sprite->setShader(Shader::load("shader/IceShader.vsh", "shader/IceShader.fsh"));
  show(Sprite::create(Picture::of(std::make_shared<Texture>(Image(8, 8, kBlue)))), {50, 0});
  // A weak pointer does not keep the texture, so at this point it is held by the cache alone.
  const std::weak_ptr loose = Texture::load("loose.png");
  render();
  const Image before = frame;

  // From now on the file is no picture. Whatever is shown of it later must come from memory.
  write("held.png", "overwritten");
  Content::purgeCaches();
  EXPECT_TRUE(loose.expired());
  // Loading again after the purge has to find the texture that the sprite still holds, instead of
  // reading the changed file.
  EXPECT_EQ(Texture::load("held.png"), sprite->picture().texture);

  surface->rebuildContext();
  render();
  // This texture was made from pixels and has no file to go back to.
  EXPECT_EQ(count(kBlue), 8 * 8);
  EXPECT_TRUE(frame == before);
}

}  // namespace
}  // namespace engine
