/*
 * Draws the children between pushing and popping a clip whose shape comes from the stencil node.
 */
#include "engine/draw/ClipNode.h"

#include "engine/draw/Renderer.h"

namespace engine {

void ClipNode::drawWithChildren(Renderer& renderer, const Paint& paint) {
  const auto drawStencil = [&] {
    // The stencil gets this node's transform but not the rest of its paint.
    if (m_stencil) m_stencil->visit(renderer, Paint{paint.transform});
  };
  renderer.pushClip(drawStencil, m_inverted);
  Node::drawWithChildren(renderer, paint);
  renderer.popClip();
}

}  // namespace engine
