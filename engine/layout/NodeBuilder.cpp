/*
 * Builds a tree of nodes from a blueprint, one short-lived Builder per node. Each makes its node
 * by type, applies the keys that all types share, builds the children into it and places it last,
 * since a docked position depends on the finished frame. Sizes and docks are measured against the
 * room that the parent hands down, starting from the stage. Faulty types and colours are reported
 * and replaced by a default, so the rest of the layout still appears.
 */
#include "engine/layout/NodeBuilder.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>

#include "engine/Content.h"
#include "engine/armature/Armature.h"
#include "engine/draw/Particles.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/CheckBox.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/TextField.h"

namespace engine {
namespace {

// A key that is newly read anywhere has to be added here too, or reportUnknownKeys() will complain
// of it. The order is by character code, with capitals before small letters, hence "checkImage"
// before "checked".
constexpr std::string_view kKnownKeys[] = {
    "align",      "anchor",     "animations", "armature",     "at",       "bright",  "cell",
    "characters", "checkImage", "checked",    "clip",         "color",    "columns", "contentSize",
    "dimImage",   "direction",  "dock",       "edgeColor",    "enabled",  "file",    "fill",
    "fit",        "font",       "fontSize",   "fromRight",    "gap",      "hint",    "image",
    "justify",    "knobImage",  "maxLength",  "name",         "opacity",  "outline", "padding",
    "password",   "percent",    "play",       "pressedImage", "rotation", "scale",   "shadow",
    "size",       "slice",      "slot",       "style",        "tag",      "text",    "textColor",
    "touchable",  "trackImage", "type",       "visible",      "wrap",     "z"};

// In order, so that a key is looked up by halves.
static_assert(std::ranges::is_sorted(kKnownKeys));

constexpr float kMiddle = 0.5f;

// One number serves both axes, so a scale of 2 gives (2, 2). In a pair, an axis that is left out
// takes the fallback's.
Vec2 toVec2(const Json& pair, Vec2 fallback = {}) {
  if (pair.isNumber()) return {pair.number(), pair.number()};
  return {pair[0].number(fallback.x), pair[1].number(fallback.y)};
}

// One number serves all four sides; an array gives each side its own.
Insets toInsets(const Json& slice) {
  const float all = slice.number();
  return {slice[0].number(all), slice[1].number(all), slice[2].number(all), slice[3].number(all)};
}

/// Points, a percentage of the parent's length, or the parent's less so much. 0 stays 0.
float toLength(const Json& length, float parent) {
  // With a parent of 400, "50%" gives 200, as strtof stops at the percent sign; -30 gives 370,
  // -500 is held at 0, and 120 stays 120.
  if (length.isText()) return parent * std::strtof(length.text().c_str(), nullptr) / 100;
  return length.number() < 0 ? std::max(parent + length.number(), 0.0f) : length.number();
}

Size toSize(const Json& size, Size parent) {
  return {toLength(size[0], parent.width), toLength(size[1], parent.height)};
}

// Where along an axis to align, from 0 to 1. A missing or unknown name gives the fallback, which
// lets each caller choose its own default.
float toShare(const Json& alignment, float fallback) {
  const std::string name = alignment.text();
  if (name == "start" || name == "left") return 0;
  if (name == "end" || name == "right") return 1;
  return name == "center" ? kMiddle : fallback;
}

/// The side that a node lies against, as fractions of its parent's size.
Vec2 toDock(const Json& dock) {
  // "top" gives (0.5, 1), a name such as "bottomleft" gives (0, 0), and no dock at all gives the
  // centre. The values are exact, so callers may compare them with ==.
  const std::string name = dock.text();
  return {name.ends_with("left") ? 0 : (name.ends_with("right") ? 1 : kMiddle),
          name.starts_with("bottom") ? 0 : (name.starts_with("top") ? 1 : kMiddle)};
}

// With `at` alone, the node's anchor point goes there, counted from the parent's origin. With a
// dock, `at` becomes a margin. With neither, the node is centred.
void place(Node& node, const Json& keys, const Rect& parent) {
  const Vec2 at = toVec2(keys["at"]);
  if (keys["at"] && !keys["dock"]) return node.setPosition(parent.origin + at);
  const Vec2 dock = toDock(keys["dock"]);
  // Turned round at the right and top, so that a positive margin leads inwards from whichever side
  // the node is docked to.
  const Vec2 margin{dock.x == 1 ? -at.x : at.x, dock.y == 1 ? -at.y : at.y};
  const Rect frame = node.frame();
  const Vec2 wanted = parent.origin + parent.size.at(dock) + margin;
  // Moves the node by the gap between its frame's docking point and the wanted one, so the anchor
  // does not matter. In a parent of 400 by 300, dock "right" with `at` [10, 5] puts the middle of
  // the frame's right edge at (390, 155).
  node.setPosition(node.position() + wanted - (frame.origin + frame.size.at(dock)));
}

/// Builds one node, and through others of its kind the node's children.
class Builder {
 public:
  // Keeps references to the blueprint and the text source, and a view of the file name, so all
  // three must outlive the builder.
  Builder(const Blueprint& blueprint, Rect parent, std::string_view file, const TextSource& texts)
      : m_blueprint(blueprint),
        m_keys(blueprint.keys),
        m_parent(parent),
        m_size(toSize(m_keys["size"], parent.size)),
        m_file(file),
        m_texts(texts) {}

  Node* build() {
    Node* node = makeOfType();
    // After the type's own setup, because label() and stack() choose an anchor that stays unless
    // the `anchor` key replaces it.
    applyCommonKeys(*node);
    auto* view = dynamic_cast<ScrollView*>(node);
    // Children of a scrolling view go into its content, so that they scroll with it, and not into
    // the view itself.
    Node& holder = view ? view->content() : *node;
    const Rect room = roomIn(*node, holder);
    for (const Blueprint& child : m_blueprint.children) {
      holder.addChild(Builder(child, room, m_file, m_texts).build());
    }
    // Must follow the children: a stack without a size gets its frame from them, and docking needs
    // that frame. Scale, rotation and anchor are set by now as well.
    place(*node, m_keys, m_parent);
    return node;
  }

 private:
  // A node without a type is a panel.
  Node* makeOfType() {
    using enum Arrangement::Kind;
    const std::string type = m_keys["type"].text("panel");
    if (type == "label") return label();
    if (type == "image") return withPictures(make<ImageView>());
    if (type == "button") return button();
    if (type == "row") return stack(Row);
    if (type == "column") return stack(Column);
    if (type == "grid") return stack(Grid);
    if (type == "checkbox") return checkBox();
    if (type == "field") return field();
    if (type == "bar") return withBarKeys(make<ProgressBar>());
    if (type == "slider") return slider();
    if (type == "scroll") return scrollView();
    if (type == "list") return list();
    if (type == "node") return plainNode();
    if (type == "armature") return armature();
    if (type == "particles") return Particles::create(m_keys["file"].text());
    // Only an unknown type or a real panel gets this far. The unknown one is built as a panel too,
    // so its children are not lost.
    if (type != "panel") Content::report(m_file, fmt::format("there is no type \"{}\"", type));
    return withPanelKeys(make<Panel>());
  }

  /// The box that children measure their sizes and docks against. A stack that follows its children
  /// has no size yet, so they take the room that it has itself.
  Rect roomIn(const Node& node, const Node& holder) const {
    // Anything but a stack has its size by now and can be measured directly.
    if (!dynamic_cast<const Stack*>(&holder)) return holder.bounds();
    // When the stack is the content of a view, the view's size counts. A stack without a size and
    // with a padding of 10, in a parent of 400 by 300, offers its children 380 by 280.
    const Size outer = &node == &holder ? orElse(m_size, m_parent.size) : node.size();
    const float border = 2 * m_keys["padding"].number();
    return {{}, {outer.width - border, outer.height - border}};
  }

  void applyCommonKeys(Node& node) const {
    node.setName(m_keys["name"].text());
    node.setTag(m_keys["tag"].integer(Node::kNoTag));
    node.setZ(m_keys["z"].integer());
    // The fallback is the node's present anchor, not a fixed one, which keeps the choice made by
    // its type.
    node.setAnchor(toVec2(m_keys["anchor"], node.anchor()));
    node.setScale(toVec2(m_keys["scale"], {1, 1}));
    node.setRotation(m_keys["rotation"].number());
    node.setVisible(m_keys["visible"].flag(true));
    const Color tint = color("color", kWhite);
    node.setColor(tint);
    // The tint's alpha serves as the opacity unless `opacity` is given: "#ff000080" makes the node
    // 128 opaque out of 255.
    node.setOpacity(m_keys["opacity"].integer(tint.a));
    if (auto* widget = dynamic_cast<Widget*>(&node)) {
      widget->setEnabled(m_keys["enabled"].flag(true));
      // Left as the type has it when the key is missing, whereas `enabled` and `bright` default to
      // true.
      widget->setTouchable(m_keys["touchable"].flag(widget->isTouchable()));
      widget->setBright(m_keys["bright"].flag(true));
    }
  }

  // Like the other with... helpers, returns its argument in its own type, so that calls can be
  // nested around make() and the result still has the type's own setters.
  template <class T>
  T* withPanelKeys(T* panel) const {
    // Without a size the panel takes that of its parent.
    panel->setSize(orElse(m_size, m_parent.size));
    panel->setFill(color("fill", kTransparent));
    panel->setBackground(picture("image"), toInsets(m_keys["slice"]));
    panel->setClipsChildren(m_keys["clip"].flag(panel->clipsChildren()));
    return panel;
  }

  template <class T>
  T* withPictures(T* image) const {
    image->load(m_keys["image"].text());
    image->setDimPicture(picture("dimImage"));
    image->setSlice(toInsets(m_keys["slice"]));
    // Without a size the image keeps the one it has. With only one axis given, the other is read
    // from the image, so the picture has to be loaded first.
    if (m_size != Size{}) image->setFixedSize(orElse(m_size, image->size()));
    return image;
  }

  template <class T>
  T* withTextKeys(T* widget) const {
    widget->setTextStyle(textStyle());
    widget->setTextColor(color("textColor", kWhite));
    widget->setText(text("text"));
    return widget;
  }

  template <class T>
  T* withBarKeys(T* bar) const {
    withPictures(bar)->setTrackPicture(picture("trackImage"));
    bar->setFillsFromRight(m_keys["fromRight"].flag(false));
    bar->setPercent(m_keys["percent"].number());
    return bar;
  }

  // `wrap` and `fit` are lengths against the parent's width, so "50%" or -20 work in them as they
  // do in `size`.
  Node* label() const {
    const Vec2 dock = toDock(m_keys["dock"]);
    // A docked label aligns its lines towards its dock unless `align` says otherwise.
    const float side = toShare(m_keys["align"], dock.x);
    TextStyle style = textStyle();
    style.align = side == 0 ? Align::Left : (side == 1 ? Align::Right : Align::Center);
    style.wrapWidth = toLength(m_keys["wrap"], m_parent.size.width);
    Label* label = Label::create(text("text"), style);
    label->setMaxWidth(toLength(m_keys["fit"], m_parent.size.width));
    // Without a dock the alignment also decides which point `at` places: with align "left" and
    // `at` [50, 20] the text starts at x = 50, and with "right" it ends there.
    label->setAnchor({m_keys["dock"] ? dock.x : side, dock.y});
    return label;
  }

  Node* button() const {
    Button* button = withTextKeys(withPictures(make<Button>()));
    button->setPressedPicture(picture("pressedImage"));
    return button;
  }

  Node* checkBox() const {
    CheckBox* box = withPictures(make<CheckBox>());
    box->setMarkPicture(picture("checkImage"));
    box->setChecked(m_keys["checked"].flag(false));
    return box;
  }

  Node* field() const {
    TextField* field = withTextKeys(withPictures(make<TextField>()));
    field->setHint(text("hint"));
    field->setPassword(m_keys["password"].flag(false));
    // A negative length is raised to 0, the value that a missing key gives.
    field->setMaxLength(std::max(m_keys["maxLength"].integer(), 0));
    return field;
  }

  Node* slider() const {
    Slider* slider = withBarKeys(make<Slider>());
    slider->setKnobPicture(picture("knobImage"));
    return slider;
  }

  Node* stack(Arrangement::Kind kind) const {
    Stack* stack = withPanelKeys(make<Stack>());
    // Without a size of its own it grows away from the side that it is docked to.
    if (m_keys["dock"] || !m_keys["at"]) stack->setAnchor(toDock(m_keys["dock"]));
    // Takes the size as the layout gives it, zeros included, so that the stack can follow its
    // children; withPanelKeys() has already filled those zeros from the parent. Percentages in
    // `cell` are of the parent's size, not of the stack's own.
    stack->setArrangement({.kind = kind,
                           .gap = m_keys["gap"].number(),
                           .padding = m_keys["padding"].number(),
                           .align = toShare(m_keys["align"], kMiddle),
                           .justify = toShare(m_keys["justify"], 0),
                           .columns = m_keys["columns"].integer(1),
                           .cell = toSize(m_keys["cell"], m_parent.size),
                           .size = m_size});
    return stack;
  }

  Node* scrollView() const {
    ScrollView* view = withPanelKeys(make<ScrollView>());
    view->setDirection(direction());
    // Measured against the view, whose size must therefore be set already. An axis left out is as
    // long as the view: in a view of 300 by 200, [0, "200%"] gives a content of 300 by 400.
    view->content().setSize(orElse(toSize(m_keys["contentSize"], view->size()), view->size()));
    return view;
  }

  Node* list() const {
    ListView* list = withPanelKeys(make<ListView>());
    list->setDirection(direction());
    list->setSpacing(m_keys["gap"].number(), m_keys["padding"].number(),
                     toShare(m_keys["align"], kMiddle));
    return list;
  }

  // Unlike a panel it does not fill its parent. Without a size it is 0 by 0, so percentages in its
  // children come to 0 and all their docks fall on one point.
  Node* plainNode() const {
    Node* node = Node::create();
    node->setSize(m_size);
    return node;
  }

  Node* armature() const {
    Armature* armature = Armature::create(m_keys["file"].text(), m_keys["armature"].text());
    m_keys["play"] ? armature->play(m_keys["play"].text()) : armature->play(0);
    return armature;
  }

  // Everything but "horizontal" scrolls vertically, a missing key included.
  Direction direction() const {
    return m_keys["direction"].text() == "horizontal" ? Direction::Horizontal : Direction::Vertical;
  }

  TextStyle textStyle() const {
    // Supplies the defaults, so that they are kept in TextStyle alone. Alignment and wrapping are
    // left for label() to fill in.
    const TextStyle plain;
    return {.font = m_keys["font"].text(plain.font),
            .size = m_keys["fontSize"].number(plain.size),
            .stripCharacters = m_keys["characters"].text(plain.stripCharacters),
            .outline = m_keys["outline"].number(),
            .shadow = toVec2(m_keys["shadow"]),
            .edgeColor = color("edgeColor", plain.edgeColor)};
  }

  std::string text(std::string_view key) const {
    const std::string text = m_keys[key].text();
    // "@start" asks the source for "start". While no source is set, the text stays "@start".
    return text.starts_with('@') && m_texts ? m_texts(text.substr(1)) : text;
  }

  Picture picture(std::string_view key) const { return Picture::load(m_keys[key].text()); }

  Color color(std::string_view key, Color fallback) const {
    const std::string given = m_keys[key].text();
    // A missing colour is no fault and is not reported. The return also keeps an empty string from
    // the indexing below.
    if (given.empty()) return fallback;
    // Six digits are taken as opaque: "#ff8000" becomes "ff8000ff". Eight digits bring their own
    // alpha.
    const std::string digits = given.substr(1) + (given.size() == 7 ? "ff" : "");
    uint32_t rgba = 0;
    const char* end = digits.data() + digits.size();
    if (given[0] != '#' || digits.size() != 8 ||
        std::from_chars(digits.data(), end, rgba, 16).ptr != end) {
      Content::report(m_file, fmt::format("\"{}\" is not a colour", given));
      return fallback;
    }
    const auto byte = [rgba](int shift) { return static_cast<uint8_t>(rgba >> shift); };
    // Red is the highest byte and alpha the lowest: 0xff8000ff gives (255, 128, 0, 255).
    return {byte(24), byte(16), byte(8), byte(0)};
  }

  const Blueprint& m_blueprint;
  // Has to be declared before m_size, which the constructor works out from these keys.
  const Json& m_keys;
  Rect m_parent;
  /// The size asked for; 0 where it is left to the node.
  Size m_size;
  std::string_view m_file;
  const TextSource& m_texts;
};

}  // namespace

// The root has the stage for its parent, so its percentages and docks refer to the stage.
Node* buildNodes(const Blueprint& blueprint, std::string_view file, const TextSource& texts) {
  return Builder(blueprint, {{}, kStageSize}, file, texts).build();
}

// Goes by the key's name alone: a known key on a type that does not read it, such as `knobImage`
// on a label, passes in silence.
void reportUnknownKeys(const Blueprint& blueprint, std::string_view file) {
  for (const auto& member : blueprint.keys.members()) {
    if (std::ranges::binary_search(kKnownKeys, std::string_view(member.key))) continue;
    Content::report(file, fmt::format("the key \"{}\" means nothing", member.key));
  }
  for (const Blueprint& child : blueprint.children) reportUnknownKeys(child, file);
}

}  // namespace engine
