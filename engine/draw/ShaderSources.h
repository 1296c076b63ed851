#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

/// The GLSL of the built-in program, which draws pictures in their own colours, in grey, and in
/// each look taken in from a pair of files: a fragment shader that only changes a texel's colour,
/// over the vertex shader that passes the corners on, becomes a function of the built-in program,
/// and a vertex says which look it is drawn in, so that pictures in different looks share a draw
/// call.
namespace engine::shader_sources {

/// The look of a vertex in a picture's own colours, and in grey; the looks taken in follow.
constexpr unsigned kPlainLook = 0;
constexpr unsigned kGreyLook = 1;
constexpr unsigned kFirstTakenLook = 2;

/// Passes the corner, colour and place in the texture on.
std::string_view plainVertices();
/// The same, with the look of each vertex.
std::string_view lookingVertices();
/// Draws in the plain and grey looks and then in those whose main bodies are given, in turn.
std::string lookingFragments(std::span<const std::string> bodies);
/// Draws in magenta where the picture is.
std::string placeholderFragments();

/// The text without its comments, with a blank only between two words and none at its ends, so
/// that two that differ only in their layout compare equal.
std::string canonical(std::string_view glsl);
/// The body of the fragment shader's main function, when the built-in program can take the pair
/// in: the vertex shader is `plainVertices`, and the fragment shader declares nothing but a
/// precision, the texture and the varyings that it passes on, and no line for the preprocessor. The
/// body begins with the precision that the file declares.
std::optional<std::string> takenInBody(std::string_view vertices, std::string_view fragments);

}  // namespace engine::shader_sources
