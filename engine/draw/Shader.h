#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/Geometry.h"
#include "engine/draw/GlObject.h"

namespace engine {

/// A GLSL program for `Node::setShader`; docs/drawing.md lists what it is given. One from files is
/// compiled at the end of the frame that loads it, which builds its screen, or when it is first
/// drawn with if that comes sooner; and again after the context was rebuilt.
class Shader {
 public:
  /// The places of "a_position", "a_color", "a_texCoord" and, for the built-in program, "a_look".
  enum Attribute : unsigned { kPosition = 0, kColor = 1, kTexCoord = 2, kLook = 3 };

  struct Source {
    std::string file;
    std::string text;
  };

  /// Through the cache. A file that is missing or does not compile is reported, and the shader then
  /// draws in magenta. A pair that only changes the colour of each texel is taken into the
  /// built-in program as a look of its own (engine/draw/ShaderSources.h).
  static std::shared_ptr<Shader> load(std::string_view vertexFile, std::string_view fragmentFile);
  /// Draws each vertex in its picture's colours or in the look that it names.
  static Shader& normal();
  /// Compiles the shaders that were loaded since the last call and have not been drawn with yet,
  /// and the built-in program again when it has taken in new looks, and hands each to `warm`.
  /// Called at the end of a frame, with its context current.
  static void buildAhead(const std::function<void(Shader&)>& warm);

  /// How often a program has been first drawn with in a frame's own drawing, rather than ahead of
  /// it by `buildAhead`'s warming, since the start.
  static int firstDrawsOnScreen();

  Shader(Source vertex, Source fragment);

  /// The look of the built-in program that draws as this one does, or 0 when it draws with a
  /// program of its own: until the built-in program has been built again with it, at the end of
  /// the frame that loads it, or for good if that fails.
  uint8_t look() const { return m_look < s_builtLooksEnd ? m_look : 0; }

  /// For the renderer: makes it the current program, for a surface of that many pixels.
  void use(Size surface);
  /// For the renderer: it has drawn with the program, on screen or, warming it, out of sight.
  void drewWith(bool onScreen);

 private:
  /// The built-in program.
  explicit Shader(Source lookingVertices);

  void build();
  /// Whether it is the built-in program, built before its last looks were taken in.
  bool lacksLooks() const;

  /// Set when the built-in program with the looks taken in did not link: each shader then draws
  /// with its own, and one at fault is reported as it is built.
  static inline bool s_looksFailed = false;
  /// Past the last look that the built-in program draws.
  static inline unsigned s_builtLooksEnd = 0;

  Source m_vertex;
  Source m_fragment;
  GlObject m_program;
  int m_projection = -1;
  /// What the program's projection is for.
  Size m_projectedSurface;
  /// Whether the program, as last built, has been drawn with.
  bool m_drawnWith = false;
  uint8_t m_look = 0;
  bool m_isBuiltIn = false;
  /// Of the built-in program, the looks taken in when it was built.
  size_t m_builtLooks = 0;
};

}  // namespace engine
