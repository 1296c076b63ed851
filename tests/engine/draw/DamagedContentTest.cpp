/*
 * Feeds broken files to the loaders behind sprites, text, shaders, animations, particles and maps,
 * and checks that a node still shows something and that the trouble is reported once. The tests
 * hand expectPlaceholders a suffix, the contents to try and a function that builds a node from a
 * file name; the fixture writes the files, draws a frame and reads the reports. Content keeps
 * those reports for all loads together, so they are cleared before each file.
 */
#include "engine/Actions.h"
#include "engine/draw/ColorLayer.h"
#include "engine/draw/FrameAnimation.h"
#include "engine/draw/Particles.h"
#include "engine/draw/Shader.h"
#include "engine/draw/Sprite.h"
#include "engine/draw/SpriteSheet.h"
#include "engine/draw/TextBlock.h"
#include "engine/map/TileMap.h"
#include "tests/engine/draw/DrawingTest.h"

namespace engine {
namespace {

class DamagedContentTest : public DrawingTest {
 protected:
  /// Shows two nodes made from a file that is missing, empty, noise, or one of `damaged`. Each time
  /// something must be seen, and one report must name the file.
  void expectPlaceholders(const std::string& suffix, std::vector<std::string> damaged,
                          const std::function<Node*(const std::string&)>& makeNode) {
    // These go in front, so bad0 is the empty file, bad1 the noise, and the caller's own contents
    // start at bad2.
    damaged.insert(damaged.begin(), {"", "\xFF\xD8<plist><dict \x01\x02"});
    // The bound is inclusive: the last round writes no file, which makes it the missing one. With
    // nothing from the caller that is bad2.
    for (size_t i = 0; i <= damaged.size(); ++i) {
      const std::string file = "bad" + std::to_string(i) + suffix;
      SCOPED_TRACE(file);
      if (i < damaged.size()) write(file, damaged[i]);
      Content::clearReports();
      Director::instance()->stage().removeAllChildren();
      show(makeNode(file), {100, 100});
      // The second node must not add a report, as ElementsAre below takes exactly one.
      show(makeNode(file), {200, 100});
      step(0.01f);
      render();
      EXPECT_THAT(Content::reports(), testing::ElementsAre(testing::StartsWith(file + ": ")));
      EXPECT_LT(count(kBlack), std::ssize(frame.pixels()));
    }
  }
};

class TextNode : public Node {
 public:
  explicit TextNode(const std::string& font) {
    m_text.setStyle({.font = font});
    m_text.setText("Legible");
  }
  void draw(Renderer& renderer, const Paint& paint) override { m_text.draw(renderer, {}, paint); }

 private:
  TextBlock m_text;
};

TEST_F(DamagedContentTest, Pictures) {
  writeSquares("whole.png", 20, {{kRed, kGreen}});
  const std::string png = *Files::read("whole.png");
  const std::string cutShort = png.substr(0, png.size() / 2);
  // Byte 16 is the top byte of the width, after the 8-byte signature and the header's length and
  // type. The width of 40 becomes 0x7F000028, over two thousand million.
  const std::string huge = std::string(png).replace(16, 1, "\x7F");
  // Overwrites the first 8 bytes of compressed data without changing any length, so the chunks
  // still line up.
  const std::string scrambled = std::string(png).replace(png.find("IDAT") + 4, 8, "scramble");
  expectPlaceholders(".png", {cutShort, huge, scrambled},
                     [](const auto& file) { return Sprite::create(file); });
}

TEST_F(DamagedContentTest, Fonts) {
  const auto text = [](const std::string& file) { return make<TextNode>(file); };
  expectPlaceholders(".ttf", {}, text);
  // The letter refers to page 7, which no line declares.
  expectPlaceholders(".fnt", {"common lineHeight=9\nchar id=65 page=7\n"}, text);
}

TEST_F(DamagedContentTest, Shaders) {
  // Compiles by itself but reads a varying that the vertex shader has to supply, so the trouble
  // shows only on linking.
  const std::string unlinkable = "varying lowp vec4 v_none; void main() { gl_FragColor = v_none; }";
  // One that the built-in program would take in as a look.
  const std::string uncompilable =
      "precision mediump float; uniform sampler2D u_texture; void main() { gl_FragColor = none; }";
  expectPlaceholders(".fsh", {unlinkable, uncompilable}, [](const auto& file) {
    auto* layer = ColorLayer::create(kWhite);
    layer->setShader(Shader::load("shader/Hoary.vsh", file));
    return layer;
  });
}

TEST_F(DamagedContentTest, SheetsAnimationsAndParticles) {
  const std::vector<std::string> lists{
      "<plist><dict/></plist>",
      "<plist><dict><key>frames</key><dict><key>a</key><dict/></dict></dict></plist>"};
  const auto playing = [](FrameAnimation animation) {
    Sprite* sprite = Sprite::create();
    sprite->runAction(act::animate(std::move(animation)));
    return sprite;
  };
  expectPlaceholders(".plist", lists, [&](const auto& file) {
    // The result of load is dereferenced at once, so it has to be a sheet even when the file is
    // missing.
    return playing(FrameAnimation::ofSheet(*SpriteSheet::load(file), 0.1f));
  });
  // Built directly, not loaded: a report about this sheet would spoil the match on the animation
  // file's name.
  const SpriteSheet noFrames("none.plist", "none.png");
  expectPlaceholders(".animate.plist", lists, [&](const auto& file) {
    return playing(FrameAnimation::load(file, "walk", noFrames));
  });
  expectPlaceholders(".fx.plist", lists, [](const auto& file) { return Particles::create(file); });
}

TEST_F(DamagedContentTest, Maps) {
  const auto map = [](const std::string& inside) {
    return R"(<map orientation="orthogonal" width="2" height="1" tilewidth="8" tileheight="8">)" +
           inside + "</map>";
  };
  // Declares 2 by 1 cells, so the csv data with a single number is one short.
  const auto layer = [&](const std::string& data) {
    return map(R"(<layer name="a" width="2" height="1">)" + data + "</layer>");
  };
  // 2000000000 squared is 4 * 10^18, which overflows a 32-bit cell count. Parsers such as strtod
  // accept nan as a number, so checking the syntax alone would let that object through.
  expectPlaceholders(".tmx",
                     {
                         layer(""),
                         layer(R"(<data encoding="csv">1</data>)"),
                         layer(R"(<data encoding="csv">1,x</data>)"),
                         layer(R"(<data encoding="base64" compression="zlib">eJxjZA==</data>)"),
                         map(R"(<layer width="2000000000" height="2000000000"/>)"),
                         map(R"(<tileset firstgid="1" tilewidth="0" tileheight="8"/>)"),
                         map(R"(<tileset firstgid="1" source="none.tsx"/>)"),
                         map(R"(<objectgroup><object x="nan"/></objectgroup>)"),
                     },
                     [](const auto& file) { return TileMap::create(file); });
}

}  // namespace
}  // namespace engine
