#include "engine/Node.h"

#include <algorithm>
#include <numbers>
#include <tuple>
#include <utility>

#include "engine/Timeline.h"
#include "engine/draw/Paint.h"

namespace engine {
namespace {

/// How wide a flat thing looks when it is turned out of the screen's plane.
float foreshortening(float degrees) {
  if (degrees == 0) return 1;
  return std::cos(degrees * std::numbers::pi_v<float> / 180);
}

}  // namespace

Node::Node() = default;

Node::Node(const Node& other) : enable_shared_from_this(), m_look(other.m_look) {}

Node::~Node() {
  for (Node* child : m_children) child->m_parent = nullptr;
}

void Node::addChild(Node* child) {
  if (!child) return;
  static uint64_t arrivals = 0;
  if (child->m_parent) child->detach();
  child->m_parent = this;
  child->m_arrival = ++arrivals;
  insertInOrder(child);
  onChildrenChanged();
  if (m_onStage) child->enterStage();
}

void Node::addChild(Node* child, int z) {
  if (child) child->setZ(z);
  addChild(child);
}

void Node::addChild(Node* child, int z, int tag) {
  if (child) child->setTag(tag);
  addChild(child, z);
}

void Node::insertInOrder(Ref<Node> child) {
  const auto order = [](const Node* node) { return std::tuple(node->z(), node->m_arrival); };
  const auto place = std::ranges::upper_bound(m_children, order(child), {}, order);
  m_children.insert(place, std::move(child));
}

void Node::removeFromParent() {
  if (!m_parent) return;
  detach();
  stopTree();
}

void Node::detach() {
  keepUntilFrameEnd(shared_from_this());
  exitStage();
  // An exit hook may have done the rest already.
  Node* parent = std::exchange(m_parent, nullptr);
  if (!parent) return;
  std::erase(parent->m_children, this);
  parent->onChildrenChanged();
}

void Node::removeChildByTag(int tag) {
  if (Node* child = childByTag(tag)) child->removeFromParent();
}

void Node::removeAllChildren() {
  for (Node* child : std::vector(m_children)) {
    if (child->m_parent == this) child->removeFromParent();
  }
}

Node* Node::childByTag(int tag) const {
  Node* oldest = nullptr;
  for (Node* child : m_children) {
    if (child->tag() == tag && (!oldest || child->m_arrival < oldest->m_arrival)) oldest = child;
  }
  return oldest;
}

Node* Node::find(std::string_view name) {
  if (m_look.name == name) return this;
  for (Node* child : m_children) {
    if (Node* found = child->find(name)) return found;
  }
  return nullptr;
}

void Node::setZ(int z) {
  if (std::exchange(m_look.z, z) == z || !m_parent) return;
  const Ref<Node> self = this;
  std::erase(m_parent->m_children, this);
  m_parent->insertInOrder(self);
}

// Hooks may add and remove nodes anywhere, so these walk copies and test again before each step.

void Node::enterStage() {
  if (m_onStage) return;
  m_onStage = true;
  if (m_timeline) m_timeline->joinDirector();
  for (Node* child : std::vector(m_children)) {
    if (m_onStage && child->m_parent == this) child->enterStage();
  }
  if (m_onStage) onEnter();
}

void Node::exitStage() {
  if (!m_onStage) return;
  m_onStage = false;
  if (m_timeline) m_timeline->leaveDirector();
  for (Node* child : std::vector(m_children)) {
    if (child->m_parent == this) child->exitStage();
  }
  onExit();
}

void Node::stopTree() {
  cancelTimers();
  stopActions();
  for (Node* child : m_children) child->stopTree();
}

void Node::setAnchor(Vec2 anchor) {
  if (std::exchange(m_look.anchor, anchor) == anchor) return;
  m_shapeStale = true;
  onResized();
  notifyParentOfChange();
}

void Node::setSize(Size size) {
  if (std::exchange(m_look.size, size) == size) return;
  m_shapeStale = true;
  onResized();
  notifyParentOfChange();
}

void Node::notifyParentOfChange() {
  if (m_parent) m_parent->onChildrenChanged();
}

Rect Node::bounds() const {
  return {m_look.originAtAnchor ? -size().at(anchor()) : Vec2{}, size()};
}

void Node::reshape() const {
  const Vec2 scale{m_look.scale.x * foreshortening(m_look.turn.y),
                   m_look.scale.y * foreshortening(m_look.turn.x)};
  m_shape = Transform::placing({}, scale, rotation());
  // Where the box's corner lies from the position.
  const Vec2 corner = m_look.originAtAnchor ? Vec2{} : -size().at(anchor());
  m_shape.tx = m_shape.a * corner.x + m_shape.c * corner.y;
  m_shape.ty = m_shape.b * corner.x + m_shape.d * corner.y;
  m_shapeStale = false;
}

Transform Node::worldTransform() const {
  return m_parent ? m_parent->worldTransform() * transform() : transform();
}

bool Node::isShownOnStage() const {
  return m_onStage && isShown() && (!m_parent || m_parent->isShownOnStage());
}

void Node::setOpacity(int opacity) {
  m_look.color.a = static_cast<uint8_t>(std::clamp(opacity, 0, 255));
}

Timeline& Node::timeline() {
  if (!m_timeline) {
    m_timeline = std::make_unique<Timeline>(*this);
    if (m_onStage) m_timeline->joinDirector();
  }
  return *m_timeline;
}

TimerId Node::every(float seconds, Tick work) {
  return timeline().addTimer(seconds, true, std::move(work));
}

TimerId Node::after(float seconds, Tick work) {
  return timeline().addTimer(seconds, false, std::move(work));
}

void Node::retime(TimerId timer, float seconds) {
  if (m_timeline) m_timeline->retime(timer, seconds);
}

void Node::cancel(TimerId timer) {
  if (m_timeline) m_timeline->cancel(timer);
}

void Node::cancelTimers() {
  if (m_timeline) m_timeline->cancelTimers();
}

void Node::runAction(ActionPtr action) { timeline().addAction(std::move(action)); }

void Node::stopActions() {
  if (m_timeline) m_timeline->stopActions();
}

bool Node::hasActions() const { return m_timeline && m_timeline->hasActions(); }

void Node::setPaused(bool paused) { timeline().setPaused(paused); }

void Node::setActionsPaused(bool paused) { timeline().setActionsPaused(paused); }

void Node::setAnimated(bool animated) { timeline().setAnimated(animated); }

inline uint8_t Node::opacityWithin(const Paint& inherited) const {
  if (!isShown()) return 0;
  return static_cast<uint8_t>(m_look.color.a * inherited.color.a / 255);
}

inline Paint Node::paintWithin(const Paint& inherited, uint8_t opacity,
                               bool inheritedOnlyMoves) const {
  // Within a parent that is only moved, the node's transform is only moved too, which gives the
  // same numbers for less work.
  Transform placed = transform();
  if (inheritedOnlyMoves) {
    placed.tx += inherited.transform.tx;
    placed.ty += inherited.transform.ty;
  } else {
    placed = inherited.transform * placed;
  }
  // The colour is put together first, so that it is written whole: a reader of it would wait for
  // the parts of one written in parts.
  Color color = m_look.color;
  color.a = opacity;
  return {placed, color, m_look.shader.get(), Blend::Normal, m_look.grey};
}

namespace {

bool onlyMoves(const Transform& transform) {
  return transform.a == 1 && transform.b == 0 && transform.c == 0 && transform.d == 1;
}

}  // namespace

void Node::visit(Renderer& renderer, const Paint& inherited) {
  if (const uint8_t opacity = opacityWithin(inherited)) {
    drawWithChildren(renderer, paintWithin(inherited, opacity, onlyMoves(inherited.transform)));
  }
}

void Node::drawWithChildren(Renderer& renderer, const Paint& paint) {
  if (m_children.empty()) return draw(renderer, paint);
  drawAmongChildren(renderer, paint);
}

void Node::drawAmongChildren(Renderer& renderer, const Paint& paint) {
  // As `visit` does, written out so that a long list of children costs no call a child more.
  const bool paintOnlyMoves = onlyMoves(paint.transform);
  const auto visitChild = [&](Node& child) {
    if (const uint8_t opacity = child.opacityWithin(paint)) {
      child.drawWithChildren(renderer, child.paintWithin(paint, opacity, paintOnlyMoves));
    }
  };
  auto child = m_children.begin();
  for (; child != m_children.end() && (*child)->z() < 0; ++child) visitChild(**child);
  draw(renderer, paint);
  for (; child != m_children.end(); ++child) visitChild(**child);
}

}  // namespace engine
