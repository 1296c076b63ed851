#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Node.h"

// What a person looking at the stage would see.

namespace journey {

/// Every node that lies on screen, in drawing order.
std::vector<engine::Node*> nodesOnScreen();

/// The nodes on screen that a path names. A path is names joined by '/', each looked for below the
/// one before. "=Text" names what shows that text, and "name[2]" the second shown node of the name,
/// counting those that are scrolled out of view.
std::vector<engine::Node*> findAll(std::string_view path);
/// The one that a person would mean: the first in the topmost touch group. Null when there is none.
engine::Node* find(std::string_view path);

/// The middle of the part of the node that is on screen.
std::optional<engine::Vec2> middleOf(const engine::Node& node);

/// The text of a label, button or field, a bar's percentage, or a check box's "on" or "off".
std::optional<std::string> textOf(const engine::Node& node);

/// The file whose picture an image or a sprite shows; empty for another node.
std::string pictureOf(const engine::Node& node);

/// The named nodes and the texts on screen, as an indented list.
std::string describeScreen();

}  // namespace journey
