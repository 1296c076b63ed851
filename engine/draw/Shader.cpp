#include "engine/draw/Shader.h"

#include <GLES2/gl2.h>
#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <span>
#include <utility>
#include <vector>

#include "engine/Files.h"
#include "engine/draw/FileCache.h"
#include "engine/draw/ShaderSources.h"

namespace engine {
namespace {

constexpr std::string_view kBuiltIn = "built-in shader";

Shader::Source builtIn(std::string_view text) { return {std::string(kBuiltIn), std::string(text)}; }

void reportLog(std::string_view file, GLuint object, decltype(glGetShaderInfoLog) getLog) {
  constexpr GLsizei kLongestLog = 512;
  std::string log(kLongestLog, '\0');
  GLsizei length = 0;
  getLog(object, kLongestLog, &length, log.data());
  log.resize(length);
  Content::report(file, fmt::format("damaged shader: {}", log.substr(0, log.find('\n'))));
}

bool attach(GLuint program, GLenum stage, const Shader::Source& source, bool reports) {
  const GLuint shader = glCreateShader(stage);
  const char* text = source.text.c_str();
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  GLint compiled = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
  if (compiled) {
    glAttachShader(program, shader);
  } else if (reports) {
    reportLog(source.file, shader, glGetShaderInfoLog);
  }
  glDeleteShader(shader);  // An attached one lives as long as its program.
  return compiled;
}

/// A failure is reported unless `reports` is false.
bool link(GlObject& object, const Shader::Source& vertex, const Shader::Source& fragment,
          bool reports = true) {
  const GLuint program = glCreateProgram();
  object.reset(program, glDeleteProgram);
  if (!attach(program, GL_VERTEX_SHADER, vertex, reports)) return false;
  if (!attach(program, GL_FRAGMENT_SHADER, fragment, reports)) return false;
  glBindAttribLocation(program, Shader::kPosition, "a_position");
  glBindAttribLocation(program, Shader::kColor, "a_color");
  glBindAttribLocation(program, Shader::kTexCoord, "a_texCoord");
  glBindAttribLocation(program, Shader::kLook, "a_look");
  glLinkProgram(program);
  GLint linked = GL_FALSE;
  glGetProgramiv(program, GL_LINK_STATUS, &linked);
  if (!linked && reports) reportLog(fragment.file, program, glGetProgramInfoLog);
  return linked;
}

int s_firstDrawsOnScreen = 0;

/// The main bodies of the looks taken into the built-in program, in order, and the pair of files
/// of each.
struct TakenInLooks {
  /// A vertex names its look in a byte, and the built-in program asks for each in turn.
  static constexpr size_t kMost = 16;

  std::vector<std::string> files;
  std::vector<std::string> bodies;
};

TakenInLooks& takenIn() {
  static TakenInLooks looks;
  return looks;
}

/// The look for the pair, taken in now if it is new; 0 when the built-in program cannot take it.
uint8_t lookOf(const std::string& files, std::string_view vertices, std::string_view fragments) {
  TakenInLooks& looks = takenIn();
  const auto known = std::ranges::find(looks.files, files);
  size_t index = static_cast<size_t>(known - looks.files.begin());
  if (known == looks.files.end()) {
    auto body = shader_sources::takenInBody(vertices, fragments);
    if (!body || looks.files.size() == TakenInLooks::kMost) return 0;
    looks.files.push_back(files);
    looks.bodies.push_back(std::move(*body));
  }
  return static_cast<uint8_t>(shader_sources::kFirstTakenLook + index);
}

/// The shaders from files that were loaded since the end of the last frame.
std::vector<std::weak_ptr<Shader>>& waiting() {
  static std::vector<std::weak_ptr<Shader>> shaders;
  return shaders;
}

}  // namespace

std::shared_ptr<Shader> Shader::load(std::string_view vertexFile, std::string_view fragmentFile) {
  static FileCache<Shader> cache;
  const std::string files = fmt::format("{}\n{}", vertexFile, fragmentFile);
  return cache.get(files, [&] {
    const auto vertex = Files::read(vertexFile);
    const auto fragment = Files::read(fragmentFile);
    if (!vertex || !fragment) {
      Content::report(vertex ? fragmentFile : vertexFile, "missing shader");
      return std::make_shared<Shader>(builtIn(shader_sources::plainVertices()),
                                      builtIn(shader_sources::placeholderFragments()));
    }
    auto shader = std::make_shared<Shader>(Source{std::string(vertexFile), *vertex},
                                           Source{std::string(fragmentFile), *fragment});
    shader->m_look = lookOf(files, *vertex, *fragment);
    waiting().push_back(shader);
    return shader;
  });
}

void Shader::buildAhead(const std::function<void(Shader&)>& warm) {
  // First, since the shaders of the looks draw with their own programs if it fails.
  if (Shader& builtIn = normal(); builtIn.lacksLooks()) {
    builtIn.build();
    warm(builtIn);
  }
  for (const auto& weak : std::exchange(waiting(), {})) {
    const auto shader = weak.lock();
    if (!shader || shader->m_program.name() != 0 || shader->look() != 0) continue;
    shader->build();
    warm(*shader);
  }
}

Shader& Shader::normal() {
  static Shader shader(builtIn(shader_sources::lookingVertices()));
  return shader;
}

bool Shader::lacksLooks() const {
  return m_isBuiltIn && !s_looksFailed && m_builtLooks != takenIn().bodies.size();
}

Shader::Shader(Source vertex, Source fragment)
    : m_vertex(std::move(vertex)), m_fragment(std::move(fragment)) {}

Shader::Shader(Source lookingVertices)
    : m_vertex(std::move(lookingVertices)), m_fragment(builtIn("")), m_isBuiltIn(true) {}

void Shader::build() {
  if (m_isBuiltIn) {
    const std::span<const std::string> looks =
        s_looksFailed ? std::span<const std::string>() : std::span(takenIn().bodies);
    m_builtLooks = looks.size();
    m_fragment.text = shader_sources::lookingFragments(looks);
    // One of the looks is at fault, and is reported when its own program is built.
    if (!link(m_program, m_vertex, m_fragment, looks.empty()) && !looks.empty()) {
      s_looksFailed = true;
      return build();
    }
    s_builtLooksEnd = static_cast<unsigned>(shader_sources::kFirstTakenLook + looks.size());
  } else if (!link(m_program, m_vertex, m_fragment)) {
    link(m_program, builtIn(shader_sources::plainVertices()),
         builtIn(shader_sources::placeholderFragments()));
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
