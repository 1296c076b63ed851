/*
 * Pins down which shader pairs can do without a program of their own. canonical reduces a text to
 * one spelling, and takenInBody gives the fragment shader's work in that reduced form, or nullopt
 * when the pair must keep its own program. The tests go from the reduction to an accepted pair,
 * then to pairs refused for one extra each, and end with the sample world's files.
 */
#include "engine/draw/ShaderSources.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fmt/core.h>

#include "engine/Files.h"
#include "tests/engine/TestStage.h"

namespace engine::shader_sources {
namespace {

// The declarations a fragment shader has here when it is taken in; one more uniform or varying
// gets it refused below.
constexpr std::string_view kHead = R"(
  precision mediump float;
  uniform sampler2D u_texture;
  varying vec4 v_color;
  varying vec2 v_texCoord;
)";

TEST(ShaderSourcesTest, CanonicalTextsLoseCommentsAndLayoutButKeepWordsApart) {
  EXPECT_EQ(canonical("  void main ( ) {\n // a note\n  x = a * 0.5 ; /* b */ }\n"),
            "void main(){x=a*0.5;}");
  // The tab shrinks to one space, since "floatlight" would be another word, while the space after
  // the comma goes. The one before .rgb stays, so "a .rgb" and "a.rgb" remain different texts.
  EXPECT_EQ(canonical("float\tlight = dot(a .rgb, b);"), "float light=dot(a .rgb,b);");
  // An unclosed comment runs to the end of the text and leaves nothing.
  EXPECT_EQ(canonical("/* never closed"), "");
}

TEST(ShaderSourcesTest, AFragmentShaderThatOnlyColoursItsTexelsIsTakenIn) {
  const std::string fragments = std::string(kHead) + R"(
    void main() {
      vec4 texel = texture2D(u_texture, v_texCoord) * v_color;  // tinted
      if (texel.a > 0.5) { texel.rgb = texel.bgr; }
      gl_FragColor = texel;
    })";
  // The uniform, the varyings and the wrapping of main are gone, but the precision line stays in
  // front of the statements.
  EXPECT_EQ(takenInBody(plainVertices(), fragments),
            "precision mediump float;vec4 texel=texture2D(u_texture,v_texCoord)*v_color;"
            "if(texel.a>0.5){texel.rgb=texel.bgr;}gl_FragColor=texel;");
  // The vertex shader of the files, written otherwise.
  const std::string vertices = R"(
    // Passes the corners on.
    attribute vec4 a_position; attribute vec4 a_color; attribute vec2 a_texCoord;
    uniform mat4 u_projection;
    varying vec4 v_color; varying vec2 v_texCoord;
    void main()
    {
      gl_Position = u_projection * a_position;
      v_color = a_color;
      v_texCoord = a_texCoord;
    })";
  EXPECT_TRUE(takenInBody(vertices, fragments));
}

TEST(ShaderSourcesTest, APairThatDoesMoreDrawsWithAProgramOfItsOwn) {
  const std::string plainMain = "void main() { gl_FragColor = texture2D(u_texture, v_texCoord); }";
  const std::string vertices(plainVertices());
  // Cuts the plain text before its colour assignment and ends it anew, so that only the swizzle
  // differs. Were that exact wording not in plainVertices, find would give npos and substr the
  // whole text, and the case would no longer test the swizzle.
  const std::string swizzled = vertices.substr(0, vertices.find("v_color = a_color;")) +
                               "v_color = a_color.bgra; v_texCoord = a_texCoord; }";
  const struct {
    std::string vertices;
    std::string fragments;
    const char* why;
  } kCases[] = {
      {swizzled, std::string(kHead) + plainMain, "a vertex shader of its own"},
      {vertices, std::string(kHead) + "uniform float u_time;\n" + plainMain, "a uniform"},
      {vertices, std::string(kHead) + "varying float v_fog;\n" + plainMain, "a varying"},
      {vertices, "#define LIGHT 0.5\n" + std::string(kHead) + plainMain, "the preprocessor"},
      {vertices, std::string(kHead) + "float light() { return 0.5; }\n" + plainMain, "a function"},
      {vertices, std::string(kHead) + plainMain + " void other() {}", "a function after main"},
      {vertices, std::string(kHead) + "void main() { gl_FragColor = vec4(1.0); ", "no end"},
  };
  for (const auto& [vertexText, fragmentText, why] : kCases) {
    EXPECT_EQ(takenInBody(vertexText, fragmentText), std::nullopt) << why;
  }
}

/// With the sample world's files.
class SampleShadersTest : public testing::Test, protected TestStage {};

TEST_F(SampleShadersTest, EveryPairIsTakenIn) {
  for (const char* look :
       {"BanishShader", "FireShader", "IceShader", "PoisonShader", "StoneShader", "Hoary"}) {
    const auto vertices = Files::read(fmt::format("shader/{}.vsh", look));
    const auto fragments = Files::read(fmt::format("shader/{}.fsh", look));
    // Stops before an unread file is dereferenced; the looks after it then go unchecked.
    ASSERT_TRUE(vertices && fragments) << look;
    EXPECT_TRUE(takenInBody(*vertices, *fragments)) << look;
  }
}

}  // namespace
}  // namespace engine::shader_sources
