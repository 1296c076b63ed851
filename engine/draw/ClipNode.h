#pragma once

#include "engine/Node.h"

namespace engine {

/// Shows its children only where the stencil would draw, or, inverted, only where it would not. The
/// stencil is placed as if it were a child, and may be another node's; it is not seen itself.
class ClipNode : public Node {
 public:
  static ClipNode* create(Node* stencil = nullptr) { return make<ClipNode>(stencil); }

  explicit ClipNode(Node* stencil) : m_stencil(stencil) {}

  Node* stencil() const { return m_stencil; }
  void setStencil(Node* stencil) { m_stencil = stencil; }
  void setInverted(bool inverted) { m_inverted = inverted; }

 protected:
  void drawWithChildren(Renderer& renderer, const Paint& paint) override;

 private:
  Ref<Node> m_stencil;
  bool m_inverted = false;
};

}  // namespace engine
