#pragma once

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
  /// The places of "a_position", "a_color", "a_texCoord" and, for the built-in program, "a_grey".
  enum Attribute : unsigned { kPosition = 0, kColor = 1, kTexCoord = 2, kGrey = 3 };

  struct Source {
    std::string file;
    std::string text;
  };

  /// Through the cache. A file that is missing or does not compile is reported, and the shader then
  /// draws in magenta.
  static std::shared_ptr<Shader> load(std::string_view vertexFile, std::string_view fragmentFile);
  /// Draws each vertex in its picture's colours or, where it says so, in grey.
  static Shader& normal();
  /// Compiles the shaders that were loaded since the last call and have not been drawn with yet,
  /// and hands each to `warm`. Called at the end of a frame, with its context current.
  static void buildAhead(const std::function<void(Shader&)>& warm);

  /// How often a program has been first drawn with in a frame's own drawing, rather than ahead of
  /// it by `buildAhead`'s warming, since the start.
  static int firstDrawsOnScreen();

  Shader(Source vertex, Source fragment);

  /// For the renderer: makes it the current program, for a surface of that many pixels.
  void use(Size surface);
  /// For the renderer: it has drawn with the program, on screen or, warming it, out of sight.
  void drewWith(bool onScreen);

 private:
  void build();

  Source m_vertex;
  Source m_fragment;
  GlObject m_program;
  int m_projection = -1;
  /// What the program's projection is for.
  Size m_projectedSurface;
  /// Whether the program, as last built, has been drawn with.
  bool m_drawnWith = false;
};

}  // namespace engine
