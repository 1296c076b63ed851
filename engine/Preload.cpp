/*
 * Turns requests for pictures, layouts, armatures, sprite sheets, fonts and shaders into
 * type-erased shared pointers, so that a caller can keep unlike resources in one list. The loading
 * itself is left to each kind's own class. A layout's handle bundles its blueprint with the
 * pictures found by walking the blueprint's tree, while the letter functions walk built nodes and
 * return nothing.
 */
#include "engine/Preload.h"

#include <vector>

#include "engine/armature/ArmatureStore.h"
#include "engine/draw/Font.h"
#include "engine/draw/Picture.h"
#include "engine/draw/Shader.h"
#include "engine/draw/SpriteSheet.h"
#include "engine/layout/Blueprint.h"
#include "engine/layout/Layouts.h"
#include "engine/widgets/Widget.h"

namespace engine::Preload {
namespace {

constexpr std::string_view kPictureKeys[] = {"image",        "checkImage", "dimImage",
                                             "pressedImage", "knobImage",  "trackImage"};

void holdPictures(const Blueprint& node, std::vector<Held>& held) {
  for (const std::string_view key : kPictureKeys) {
    if (const Json& name = node.keys[key]; name.isText() && !name.text().empty()) {
      held.push_back(picture(name.text()));
    }
  }
  for (const Blueprint& child : node.children) holdPictures(child, held);
}

}  // namespace

Held picture(std::string_view file) { return Picture::load(file).texture; }

Held layout(std::string_view file) {
  // One handle for the whole bundle. When no blueprint comes back it is an empty list, not null,
  // so the pointer does not tell a caller of the failure.
  auto held = std::make_shared<std::vector<Held>>();
  if (auto blueprint = Layouts::hold(file)) {
    holdPictures(*blueprint, *held);
    // Comes last because the move empties `blueprint`, which the walk above reads.
    held->push_back(std::move(blueprint));
  }
  return held;
}

void letters(const Node& tree, std::string_view others) {
  // Other kinds of node are passed over but still walked, since widgets may lie below them.
  if (const auto* widget = dynamic_cast<const Widget*>(&tree)) widget->renderLettersAhead(others);
  for (const Node* child : tree.children()) letters(*child, others);
}

void layoutLetters(std::string_view file, std::string_view others) {
  const Ref<Node> layout = Layouts::loadScene(file);
  letters(*layout, others);
}

Held armatureFile(std::string_view file) { return ArmatureStore::hold(file); }

Held spriteSheet(std::string_view file) { return SpriteSheet::load(file); }

Held font(const TextStyle& style) { return Font::load(style); }

Held shader(std::string_view vertexFile, std::string_view fragmentFile) {
  return Shader::load(vertexFile, fragmentFile);
}

}  // namespace engine::Preload
