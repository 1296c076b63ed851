#pragma once

#include <memory>
#include <string_view>

namespace engine {

class Node;
struct TextStyle;

/// Loads what a screen will show later while it is built, so that the frame that first shows it
/// neither reads nor parses a file. Each returns what keeps the piece loaded, through purges too:
/// the screen holds it for as long as it may show the piece. Its pictures are then decoded on the
/// workers and uploaded a little each frame before they are drawn.
namespace Preload {

using Held = std::shared_ptr<const void>;

Held picture(std::string_view file);
/// A layout, parsed, with every picture that it names, for a screen that another is likely to
/// open next.
Held layout(std::string_view file);
/// The letters of every text in the tree, and `others` in each text's style, rendered now for a
/// screen that will show them. Letters are kept for good, so nothing need hold them.
void letters(const Node& tree, std::string_view others = {});
/// The same for the texts of a layout, which is built for it and let go of.
void layoutLetters(std::string_view file, std::string_view others = {});
/// With the pictures of its armatures.
Held armatureFile(std::string_view file);
Held spriteSheet(std::string_view file);
Held font(const TextStyle& style);
Held shader(std::string_view vertexFile, std::string_view fragmentFile);

}  // namespace Preload
}  // namespace engine
