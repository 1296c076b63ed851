#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/widgets/Widget.h"

namespace engine {
struct Blueprint;
}

/// Trees of nodes from layout files (docs/layouts.md).
namespace engine::Layouts {

/// A new copy of the layout. A missing or damaged file is reported and gives a placeholder.
Widget* load(std::string_view file);
/// The same for a file whose root may be a plain node.
Node* loadScene(std::string_view file);

/// Plays one of the animations that the file names on a copy of that layout.
void playAnimation(Node& root, std::string_view file, std::string_view animation);

/// The seconds that the file's animation takes, its longest track once through; 0 when the file
/// has no such animation.
float animationLength(std::string_view file, std::string_view animation);

/// The file parsed ahead, for a screen that will load it later; it stays parsed, through purges
/// too, while it is held. Null for a file that cannot be used, which has been reported.
std::shared_ptr<const Blueprint> hold(std::string_view file);

/// Where "@key" texts come from.
void setTextSource(std::function<std::string(std::string_view key)> source);

/// Reports that the layout lacks the node, and adds `standIn` under that name with a visible mark.
void standIn(Node& root, std::string_view file, std::string_view name, Node& standIn);

/// The node of that name and type. One that the layout lacks is reported and made up.
template <class T>
T& require(Node& root, std::string_view file, std::string_view name) {
  if (T* node = root.find<T>(name)) return *node;
  T* madeUp = make<T>();
  standIn(root, file, name, *madeUp);
  return *madeUp;
}

}  // namespace engine::Layouts
