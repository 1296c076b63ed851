/*
 * Works out what is visible on the stage by walking the live node tree anew on each call, so the
 * pointers it returns are only as good as the tree at that moment. Two tests decide visibility: a
 * hidden node drops out with all that is below it, and a node without a middle lies outside the
 * stage or outside an ancestor that clips. A path lookup narrows a list of nodes part by part and
 * applies the second test only at the end.
 */
#include "hosts/desktop/journey/Sight.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/Director.h"
#include "engine/draw/Sprite.h"
#include "engine/draw/Texture.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/CheckBox.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ProgressBar.h"
#include "engine/widgets/TextField.h"
#include "engine/widgets/TouchGroup.h"

namespace journey {
namespace {

using namespace engine;
using Nodes = std::vector<Node*>;

Node& stage() { return Director::instance()->stage(); }

void addShownBelow(const Node& parent, Nodes& nodes) {
  for (Node* child : parent.children()) {
    if (!child->isShown()) continue;
    nodes.push_back(child);
    addShownBelow(*child, nodes);
  }
}

bool isOffScreen(const Node* node) { return !middleOf(*node); }

// The order of the arguments matters: only the size of `a`, the node's box, decides between a mere
// touch and a point. For x from 0 to 10 against x from 10 to 20, both edges come out as 10 while
// `a` is 10 wide, so nothing shows.
std::optional<Rect> overlap(const Rect& a, const Rect& b) {
  if (!a.intersects(b)) return std::nullopt;
  const Vec2 low{std::max(a.left(), b.left()), std::max(a.bottom(), b.bottom())};
  const Vec2 high{std::min(a.right(), b.right()), std::min(a.top(), b.top())};
  // A box that only touches the other's edge shows nothing; one without a size is a point.
  const bool onlyTouches =
      (high.x == low.x && a.size.width > 0) || (high.y == low.y && a.size.height > 0);
  return onlyTouches ? std::nullopt : std::optional(Rect{low, {high.x - low.x, high.y - low.y}});
}

/// The shown nodes below `parents` that one part of a path names.
Nodes select(const Nodes& parents, std::string_view name) {
  size_t ordinal = 0;
  // For "item[2]" the number is read from "2]", where atoi stops at the bracket, and the name
  // becomes "item". An ordinal of 0 acts as if there were none.
  if (const size_t bracket = name.rfind('['); name.ends_with(']') && bracket != name.npos) {
    ordinal = std::atoi(std::string(name.substr(bracket + 1)).c_str());
    name = name.substr(0, bracket);
  }
  Nodes below;
  for (const Node* parent : parents) addShownBelow(*parent, below);

  Nodes matches;
  for (Node* node : below) {
    const bool fits =
        name.starts_with('=') ? textOf(*node) == name.substr(1) : node->name() == name;
    // One parent may lie below another, so a node can be reached twice; a repeat would shift the
    // ordinals.
    if (fits && std::ranges::count(matches, node) == 0) matches.push_back(node);
  }
  if (ordinal == 0) return matches;
  return ordinal <= matches.size() ? Nodes{matches[ordinal - 1]} : Nodes{};
}

const Node* touchGroupOf(const Node* node) {
  while (node && !dynamic_cast<const TouchGroup*>(node)) node = node->parent();
  return node;
}

std::string describe(const Node& node, Vec2 middle) {
  std::string line = node.name().empty() ? "-" : node.name();
  if (const auto text = textOf(node)) line += fmt::format(" \"{}\"", *text);
  if (const std::string picture = pictureOf(node); !picture.empty()) line += ' ' + picture;
  line += fmt::format(" ({:.0f} {:.0f})", middle.x, middle.y);
  if (const auto* widget = dynamic_cast<const Widget*>(&node)) {
    if (widget->isTouchable()) line += " touchable";
    if (!widget->isBright()) line += " dim";
  }
  return line;
}

void describeBelow(const Node& parent, size_t indent, std::string& lines) {
  for (const Node* node : parent.children()) {
    if (!node->isShown()) continue;
    const auto middle = middleOf(*node);
    const bool isListed = middle && (!node->name().empty() || textOf(*node));
    if (isListed) lines += std::string(indent, ' ') + describe(*node, *middle) + '\n';
    // An unlisted node is still searched, and its children take over its indent.
    describeBelow(*node, indent + (isListed ? 2 : 0), lines);
  }
}

}  // namespace

Nodes nodesOnScreen() {
  Nodes nodes;
  addShownBelow(stage(), nodes);
  std::erase_if(nodes, isOffScreen);
  return nodes;
}

Nodes findAll(std::string_view path) {
  Nodes nodes = {&stage()};
  // A text may hold slashes, so it ends the path.
  for (size_t slash; !path.starts_with('=') && (slash = path.find('/')) != path.npos;) {
    // With "menu/=1/2" the loop handles "menu" and stops at "=1/2", which is then matched as one
    // text.
    nodes = select(nodes, path.substr(0, slash));
    path.remove_prefix(slash + 1);
  }
  nodes = select(nodes, path);
  std::erase_if(nodes, isOffScreen);
  return nodes;
}

Node* find(std::string_view path) {
  const Nodes nodes = findAll(path);
  // The last node is drawn last, so its touch group is the topmost. The search returns the first
  // node in that same group, or the first outside any group if the last has none. It cannot miss,
  // as the last node itself matches.
  return nodes.empty() ? nullptr
                       : *std::ranges::find(nodes, touchGroupOf(nodes.back()), touchGroupOf);
}

std::optional<Vec2> middleOf(const Node& node) {
  auto box = overlap(node.worldFrame(), {{}, kStageSize});
  // Each clipping ancestor cuts the box further, and the loop ends once nothing is left. A node
  // from x -50 to 50 keeps 0 to 50, so its middle is at 25, within the visible part.
  for (const Node* above = node.parent(); box && above; above = above->parent()) {
    const auto* widget = dynamic_cast<const Widget*>(above);
    if (widget && widget->clipsChildren()) box = overlap(*box, widget->worldFrame());
  }
  return box ? std::optional(box->center()) : std::nullopt;
}

std::string pictureOf(const Node& node) {
  if (const auto* image = dynamic_cast<const ImageView*>(&node)) return image->file();
  const auto* sprite = dynamic_cast<const Sprite*>(&node);
  return sprite && sprite->picture() ? sprite->picture().texture->file() : "";
}

std::optional<std::string> textOf(const Node& node) {
  if (const auto* label = dynamic_cast<const Label*>(&node)) return label->text();
  if (const auto* field = dynamic_cast<const TextField*>(&node)) return field->text();
  if (const auto* box = dynamic_cast<const CheckBox*>(&node))
    return box->isChecked() ? "on" : "off";
  if (const auto* bar = dynamic_cast<const ProgressBar*>(&node)) {
    return fmt::format("{:.0f}", bar->percent());
  }
  const auto* button = dynamic_cast<const Button*>(&node);
  // A button without text counts as having none, whereas an empty label still gives an empty text.
  return button && !button->text().empty() ? std::optional(button->text()) : std::nullopt;
}

std::string describeScreen() {
  std::string lines;
  describeBelow(stage(), 2, lines);
  return lines;
}

}  // namespace journey
