#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Geometry.h"
#include "engine/Ref.h"

namespace engine {

class Action;
class Renderer;
class Shader;
class Timeline;
struct Paint;

using ActionPtr = std::shared_ptr<Action>;

/// Names a running timer of a node. `None` is never given out.
enum class TimerId { None = 0 };

/// A timer's work. It may take the seconds since it last ran, or nothing.
struct Tick : std::function<void(float)> {
  Tick(std::invocable<float> auto work) : function(std::move(work)) {}
  Tick(std::invocable<> auto work) : function([work](float) mutable { work(); }) {}
};

/// A place in the scene tree: it has a transform, children, timers and actions, and draws nothing.
/// Nodes come from `make` or `create` (Ref.h), never from the stack.
class Node : public std::enable_shared_from_this<Node> {
 public:
  static constexpr int kNoTag = -1;

  static Node* create() { return make<Node>(); }

  Node();
  virtual ~Node();
  Node& operator=(const Node&) = delete;

  // The tree. A removed node stops its timers and actions, and its children's, at once; it is
  // destroyed at the end of the frame, so it may remove itself in any of its own callbacks.

  /// Takes the child from its former parent, if it has one. A null child is ignored.
  void addChild(Node* child);
  void addChild(Node* child, int z);
  void addChild(Node* child, int z, int tag);
  void removeFromParent();
  void removeChildByTag(int tag);
  void removeAllChildren();

  Node* parent() const { return m_parent; }
  /// In drawing order: by z, then oldest first. Children with a negative z lie behind this node.
  const std::vector<Ref<Node>>& children() const { return m_children; }
  /// The oldest child with the tag, or null.
  Node* childByTag(int tag) const;
  /// This node or its first descendant of that name, depth-first; null when there is none.
  Node* find(std::string_view name);
  template <class T>
  T* find(std::string_view name) {
    return dynamic_cast<T*>(find(name));
  }
  bool isOnStage() const { return m_onStage; }

  const std::string& name() const { return m_look.name; }
  void setName(std::string_view name) { m_look.name = name; }
  int tag() const { return m_look.tag; }
  void setTag(int tag) { m_look.tag = tag; }
  int z() const { return m_look.z; }
  void setZ(int z);

  // Place and shape.

  /// Where the anchor lies in the parent's coordinates.
  Vec2 position() const { return m_look.position; }
  void setPosition(Vec2 position) { m_look.position = position; }
  void setX(float x) { m_look.position.x = x; }
  void setY(float y) { m_look.position.y = y; }
  /// The point that is placed, scaled about and turned about, as fractions of the size.
  Vec2 anchor() const { return m_look.anchor; }
  void setAnchor(Vec2 anchor);
  Size size() const { return m_look.size; }
  void setSize(Size size);
  Vec2 scale() const { return m_look.scale; }
  void setScale(Vec2 scale) {
    m_look.scale = scale;
    m_shapeStale = true;
  }
  void setScale(float scale) { setScale({scale, scale}); }
  /// Degrees, clockwise.
  float rotation() const { return m_look.rotation; }
  void setRotation(float degrees) {
    m_look.rotation = degrees;
    m_shapeStale = true;
  }
  /// A turn out of the screen's plane, seen flat: 180 degrees mirror the node and its children.
  float rotationY() const { return m_look.turn.y; }
  void setRotationY(float degrees) {
    m_look.turn.y = degrees;
    m_shapeStale = true;
  }
  void setRotationX(float degrees) {
    m_look.turn.x = degrees;
    m_shapeStale = true;
  }

  /// The node's box in its own coordinates. A plain node measures its children from the box's lower
  /// left corner, a widget from its anchor.
  Rect bounds() const;
  /// The upright box around the node in its parent's coordinates.
  Rect frame() const { return transform().apply(bounds()); }
  /// From the node's own coordinates to its parent's.
  Transform transform() const {
    if (m_shapeStale) reshape();
    Transform placed = m_shape;
    if (m_look.originAtAnchor) {
      placed.tx = m_look.position.x;
      placed.ty = m_look.position.y;
    } else {
      placed.tx += m_look.position.x;
      placed.ty += m_look.position.y;
    }
    return placed;
  }
  Transform worldTransform() const;
  Vec2 toWorld(Vec2 local) const { return worldTransform().apply(local); }
  Vec2 toLocal(Vec2 world) const { return worldTransform().inverse().apply(world); }
  Vec2 worldPosition() const { return m_parent ? m_parent->toWorld(position()) : position(); }
  Rect worldFrame() const { return worldTransform().apply(bounds()); }
  bool contains(Vec2 world) const { return bounds().contains(toLocal(world)); }

  // Look. Visibility and opacity reach the children; colour, grey and shader are the node's own.

  bool isVisible() const { return m_look.visible; }
  void setVisible(bool visible) { m_look.visible = visible; }
  /// Whether the node is drawn when its parent is: it is visible, and not held back.
  bool isShown() const { return m_look.visible && !m_look.heldBack; }
  /// On the stage, and shown as all its ancestors are.
  bool isShownOnStage() const;
  /// 0 to 255.
  int opacity() const { return m_look.color.a; }
  void setOpacity(int opacity);
  Color color() const { return m_look.color; }
  /// Tints what the node draws. The opacity stays as it is.
  void setColor(Color color) { m_look.color = {color.r, color.g, color.b, m_look.color.a}; }
  /// Drawn in grey, as a dimmed widget is, unless it has a shader.
  bool isGrey() const { return m_look.grey; }
  void setGrey(bool grey) { m_look.grey = grey; }
  /// Null is the normal look.
  const std::shared_ptr<Shader>& shader() const { return m_look.shader; }
  void setShader(std::shared_ptr<Shader> shader) { m_look.shader = std::move(shader); }

  // Timers and actions run while the node is on the stage, visible or not.

  TimerId everyFrame(Tick work) { return every(0, std::move(work)); }
  /// Runs at most once a frame, each time that `seconds` have passed since it last ran.
  TimerId every(float seconds, Tick work);
  TimerId after(float seconds, Tick work);
  void retime(TimerId timer, float seconds);
  void cancel(TimerId timer);
  void cancelTimers();

  /// See Actions.h. Several actions run side by side.
  void runAction(ActionPtr action);
  void stopActions();
  bool hasActions() const;

  /// Holds this node's timers, actions and own animation, not its children's.
  void setPaused(bool paused);
  /// Holds only the actions; see `Director::pauseRunningActions`.
  void setActionsPaused(bool paused);

  /// Draws the node and its children. `inherited` holds the parent's transform and opacity.
  void visit(Renderer& renderer, const Paint& inherited);

 protected:
  /// Copies name, place and look, but no children, timers or actions.
  Node(const Node& other);

  /// The node has come onto the stage; its children came before it.
  virtual void onEnter() {}
  /// The node is leaving the stage; its children left before it.
  virtual void onExit() {}
  /// A child was added, removed or resized.
  virtual void onChildrenChanged() {}
  virtual void onResized() {}

  /// Draws the node's own content in its own coordinates.
  virtual void draw(Renderer&, const Paint&) {}
  /// Draws the children behind, the node itself, then the children in front.
  virtual void drawWithChildren(Renderer& renderer, const Paint& paint);

  /// After `setAnimated(true)`, `animate` runs every frame on stage. Unlike a timer, it outlasts
  /// the node's removal.
  void setAnimated(bool animated);
  virtual void animate(float /*seconds*/) {}

  void measureFromAnchor() {
    m_look.originAtAnchor = true;
    m_shapeStale = true;
  }
  /// A node that its kind holds back, as a disabled widget, is neither drawn nor touched, visible
  /// or not.
  bool isHeldBack() const { return m_look.heldBack; }
  void setHeldBack(bool heldBack) { m_look.heldBack = heldBack; }
  void notifyParentOfChange();

 private:
  friend class Director;
  friend class Timeline;

  /// What drawing reads every frame comes first.
  struct Look {
    Vec2 position;
    Color color;
    bool visible = true;
    bool heldBack = false;
    bool originAtAnchor = false;
    bool grey = false;
    int z = 0;
    std::shared_ptr<Shader> shader;
    Size size;
    std::string name;
    int tag = kNoTag;
    Vec2 anchor;
    Vec2 scale{1, 1};
    float rotation = 0;
    Vec2 turn;
  };

  void reshape() const;
  /// Zero when the node is not drawn.
  uint8_t opacityWithin(const Paint& inherited) const;
  /// `inheritedOnlyMoves` tells whether the inherited transform neither scales, turns nor skews.
  Paint paintWithin(const Paint& inherited, uint8_t opacity, bool inheritedOnlyMoves) const;
  void drawAmongChildren(Renderer& renderer, const Paint& paint);
  void enterStage();
  void exitStage();
  void stopTree();
  void detach();
  void insertInOrder(Ref<Node> child);
  Timeline& timeline();

  /// `transform` without the position, worked out again only when something else of it changes.
  mutable Transform m_shape;
  mutable bool m_shapeStale = true;
  std::vector<Ref<Node>> m_children;
  Look m_look;
  Node* m_parent = nullptr;
  std::unique_ptr<Timeline> m_timeline;
  uint64_t m_arrival = 0;
  bool m_onStage = false;
};

}  // namespace engine
