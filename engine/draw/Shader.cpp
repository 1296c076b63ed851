#include "engine/draw/Shader.h"

#include <GLES2/gl2.h>
#include <fmt/core.h>

#include <array>
#include <utility>
#include <vector>

#include "engine/Files.h"
#include "engine/draw/FileCache.h"

namespace engine {
namespace {

constexpr std::string_view kBuiltIn = "built-in shader";

Shader::Source plainVertices() {
  return {std::string(kBuiltIn), R"(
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
    })"};
}

Shader::Source greyingVertices() {
  return {std::string(kBuiltIn), R"(
    attribute vec4 a_position;
    attribute vec4 a_color;
    attribute vec2 a_texCoord;
    attribute float a_grey;
    uniform mat4 u_projection;
    varying vec4 v_color;
    varying vec2 v_texCoord;
    varying float v_grey;
    void main() {
      gl_Position = u_projection * a_position;
      v_color = a_color;
      v_texCoord = a_texCoord;
      v_grey = a_grey;
    })"};
}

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

/// Tinted texels, or their light where the vertices say grey.
Shader::Source greyingFragments() {
  return {std::string(kBuiltIn), fmt::format(R"({}
    varying float v_grey;
    void main() {{
      vec4 texel = texture2D(u_texture, v_texCoord) * v_color;
      if (v_grey > 0.5) texel.rgb = vec3(dot(texel.rgb, vec3(0.299, 0.587, 0.114)));
      gl_FragColor = texel;
    }})",
                                             kFragmentHead)};
}

/// A fragment shader that tints `look`, an expression of `texel`.
Shader::Source tinting(std::string_view look) {
  return {std::string(kBuiltIn), fmt::format(R"({}
    void main() {{
      vec4 texel = texture2D(u_texture, v_texCoord) * v_color;
      gl_FragColor = {};
    }})",
                                             kFragmentHead, look)};
}

Shader::Source placeholderFragments() { return tinting("vec4(texel.a, 0.0, texel.a, texel.a)"); }

void reportLog(std::string_view file, GLuint object, decltype(glGetShaderInfoLog) getLog) {
  constexpr GLsizei kLongestLog = 512;
  std::string log(kLongestLog, '\0');
  GLsizei length = 0;
  getLog(object, kLongestLog, &length, log.data());
  log.resize(length);
  Content::report(file, fmt::format("damaged shader: {}", log.substr(0, log.find('\n'))));
}

bool attach(GLuint program, GLenum stage, const Shader::Source& source) {
  const GLuint shader = glCreateShader(stage);
  const char* text = source.text.c_str();
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  GLint compiled = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
  if (compiled) {
    glAttachShader(program, shader);
  } else {
    reportLog(source.file, shader, glGetShaderInfoLog);
  }
  glDeleteShader(shader);  // An attached one lives as long as its program.
  return compiled;
}

bool link(GlObject& object, const Shader::Source& vertex, const Shader::Source& fragment) {
  const GLuint program = glCreateProgram();
  object.reset(program, glDeleteProgram);
  if (!attach(program, GL_VERTEX_SHADER, vertex)) return false;
  if (!attach(program, GL_FRAGMENT_SHADER, fragment)) return false;
  glBindAttribLocation(program, Shader::kPosition, "a_position");
  glBindAttribLocation(program, Shader::kColor, "a_color");
  glBindAttribLocation(program, Shader::kTexCoord, "a_texCoord");
  glBindAttribLocation(program, Shader::kGrey, "a_grey");
  glLinkProgram(program);
  GLint linked = GL_FALSE;
  glGetProgramiv(program, GL_LINK_STATUS, &linked);
  if (!linked) reportLog(fragment.file, program, glGetProgramInfoLog);
  return linked;
}

int s_firstDrawsOnScreen = 0;

/// The shaders from files that were loaded since the end of the last frame.
std::vector<std::weak_ptr<Shader>>& waiting() {
  static std::vector<std::weak_ptr<Shader>> shaders;
  return shaders;
}

}  // namespace

std::shared_ptr<Shader> Shader::load(std::string_view vertexFile, std::string_view fragmentFile) {
  static FileCache<Shader> cache;
  return cache.get(fmt::format("{}\n{}", vertexFile, fragmentFile), [&] {
    const auto vertex = Files::read(vertexFile);
    const auto fragment = Files::read(fragmentFile);
    if (!vertex || !fragment) {
      Content::report(vertex ? fragmentFile : vertexFile, "missing shader");
      return std::make_shared<Shader>(plainVertices(), placeholderFragments());
    }
    auto shader = std::make_shared<Shader>(Source{std::string(vertexFile), *vertex},
                                           Source{std::string(fragmentFile), *fragment});
    waiting().push_back(shader);
    return shader;
  });
}

void Shader::buildAhead(const std::function<void(Shader&)>& warm) {
  for (const auto& weak : std::exchange(waiting(), {})) {
    const auto shader = weak.lock();
    if (!shader || shader->m_program.name() != 0) continue;
    shader->build();
    warm(*shader);
  }
}

Shader& Shader::normal() {
  static Shader shader(greyingVertices(), greyingFragments());
  return shader;
}

Shader::Shader(Source vertex, Source fragment)
    : m_vertex(std::move(vertex)), m_fragment(std::move(fragment)) {}

void Shader::build() {
  if (!link(m_program, m_vertex, m_fragment)) {
    link(m_program, plainVertices(), placeholderFragments());
  }
  m_projection = glGetUniformLocation(m_program.name(), "u_projection");
  m_projectedSurface = {};
  m_drawnWith = false;
}

int Shader::firstDrawsOnScreen() { return s_firstDrawsOnScreen; }

void Shader::drewWith(bool onScreen) {
  if (!m_drawnWith && onScreen) ++s_firstDrawsOnScreen;
  m_drawnWith = true;
}

void Shader::use(Size surface) {
  if (m_program.name() == 0) build();
  glUseProgram(m_program.name());
  // The program keeps its uniforms.
  if (surface == m_projectedSurface) return;
  m_projectedSurface = surface;
  const float x = 2 / surface.width;
  const float y = 2 / surface.height;
  const std::array<GLfloat, 16> projection{x, 0, 0, 0, 0, y, 0, 0, 0, 0, 1, 0, -1, -1, 0, 1};
  glUniformMatrix4fv(m_projection, 1, GL_FALSE, projection.data());
}

}  // namespace engine
