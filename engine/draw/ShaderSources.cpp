/*
 * Builds the GLSL text of the built-in shaders and decides whether a fragment shader from a file
 * can become a function of the built-in program. `takenInBody` compares and parses its input in
 * `canonical` form and returns the body of its main. `Shader` keeps those bodies in order and
 * hands them to `lookingFragments`, which numbers them by that order. No state is kept here.
 */
#include "engine/draw/ShaderSources.h"

#include <fmt/core.h>

#include <cctype>

namespace engine::shader_sources {
namespace {

/// What every built-in fragment shader begins with.
constexpr std::string_view kFragmentHead = R"(
    #ifdef GL_FRAGMENT_PRECISION_HIGH
    precision highp float;
    #else
    precision mediump float;
    #endif
    uniform sampler2D u_texture;
    varying vec4 v_color;
    varying vec2 v_texCoord;)";

/// What a fragment shader that the built-in program takes in may declare before its main.
constexpr std::string_view kTakenInDeclarations[] = {
    "precision lowp float;",        "precision mediump float;", "precision highp float;",
    "uniform sampler2D u_texture;", "varying vec4 v_color;",    "varying vec2 v_texCoord;"};

// A dot counts as well, so `a . b` keeps its blanks and differs from `a.b`. The cast is needed
// because `isalnum` is undefined for a negative `char`.
bool isWordCharacter(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_' || c == '.';
}

}  // namespace

// Also what `takenInBody` measures vertex files against: after a change here, files with the
// former text are no longer taken in.
std::string_view plainVertices() {
  return R"(
    attribute vec4 a_position;
    attribute vec4 a_color;
    attribute vec2 a_texCoord;
    uniform mat4 u_projection;
    varying vec4 v_color;
    varying vec2 v_texCoord;
    void main() {
      gl_Position = u_projection * a_position;
      v_color = a_color;
      v_texCoord = a_texCoord;
    })";
}

std::string_view lookingVertices() {
  return R"(
    attribute vec4 a_position;
    attribute vec4 a_color;
    attribute vec2 a_texCoord;
    attribute float a_look;
    uniform mat4 u_projection;
    varying vec4 v_color;
    varying vec2 v_texCoord;
    varying float v_look;
    void main() {
      gl_Position = u_projection * a_position;
      v_color = a_color;
      v_texCoord = a_texCoord;
      v_look = a_look;
    })";
}

std::string lookingFragments(std::span<const std::string> bodies) {
  std::string looks;
  std::string choices;
  for (size_t i = 0; i < bodies.size(); ++i) {
    // Must agree with `lookOf` in Shader.cpp, which gives vertices the same sum.
    const size_t look = kFirstTakenLook + i;
    // A function for each body keeps its local names and precision to itself, and a `return` in it
    // leaves only that look.
    looks += fmt::format("\n    void look{}() {{{}}}", look, bodies[i]);
    // The first body gets look 2 and the test `v_look < 2.5`; look 1 never gets that far, as the
    // branch before takes all below 1.5.
    choices += fmt::format(" else if (v_look < {}.5) {{\n        look{}();\n      }}", look, look);
  }
  // The look is the same at every corner, a whole number, which the varying may give a little
  // off.
  return fmt::format(R"({}
    varying float v_look;{}
    void main() {{
      if (v_look < {}.5) {{
        vec4 texel = texture2D(u_texture, v_texCoord) * v_color;
        if (v_look > {}.5) texel.rgb = vec3(dot(texel.rgb, vec3(0.299, 0.587, 0.114)));
        gl_FragColor = texel;
      }}{} else {{
        gl_FragColor = texture2D(u_texture, v_texCoord) * v_color;
      }}
    }})",
                     kFragmentHead, looks, kGreyLook, kPlainLook, choices);
}

std::string placeholderFragments() {
  return fmt::format(R"({}
    void main() {{
      vec4 texel = texture2D(u_texture, v_texCoord) * v_color;
      gl_FragColor = vec4(texel.a, 0.0, texel.a, texel.a);
    }})",
                     kFragmentHead);
}

std::string canonical(std::string_view glsl) {
  std::string text;
  bool blank = false;
  for (size_t i = 0; i < glsl.size(); ++i) {
    if (glsl.substr(i, 2) == "//" || glsl.substr(i, 2) == "/*") {
      const bool toLineEnd = glsl[i + 1] == '/';
      i = glsl.find(toLineEnd ? "\n" : "*/", i + 2);
      if (i == glsl.npos) break;
      // Leaves `i` on the closing slash, which the loop then steps over; after a line comment it
      // is on the line break already.
      if (!toLineEnd) ++i;
      blank = true;
      continue;
    }
    const char c = glsl[i];
    if (std::isspace(static_cast<unsigned char>(c)) != 0) {
      blank = true;
      continue;
    }
    if (blank && !text.empty() && isWordCharacter(text.back()) && isWordCharacter(c)) text += ' ';
    blank = false;
    text += c;
  }
  return text;
}

std::optional<std::string> takenInBody(std::string_view vertices, std::string_view fragments) {
  if (canonical(vertices) != canonical(plainVertices())) return std::nullopt;
  const std::string text = canonical(fragments);
  // Line breaks are gone from `text`, so a directive could not be kept; a `#` in a comment does no
  // harm.
  if (text.find('#') != text.npos) return std::nullopt;
  std::string_view rest = text;
  // The body keeps the precision of its file, which a block may declare for itself.
  std::string_view precision;
  // Goes round until a whole pass strips nothing, so the declarations may come in any order; the
  // last precision wins.
  for (bool declared = true; declared;) {
    declared = false;
    for (const std::string_view declaration : kTakenInDeclarations) {
      if (!rest.starts_with(declaration)) continue;
      if (declaration.starts_with("precision")) precision = declaration;
      rest.remove_prefix(declaration.size());
      declared = true;
    }
  }
  constexpr std::string_view kMain = "void main(){";
  if (!rest.starts_with(kMain) || !rest.ends_with('}')) return std::nullopt;
  // Cannot underflow: `kMain` ends in an opening brace, so the closing one lies beyond it.
  const std::string_view body = rest.substr(kMain.size(), rest.size() - kMain.size() - 1);
  // The main's last brace closes it, and nothing follows it.
  int depth = 0;
  for (const char c : body) {
    if (c == '{') ++depth;
    // With `a;}void f(){b;` the depth falls to -1 at the first closing brace: a second function
    // follows the main.
    if (c == '}' && --depth < 0) return std::nullopt;
  }
  if (depth != 0) return std::nullopt;
  return fmt::format("{}{}", precision, body);
}

}  // namespace engine::shader_sources
