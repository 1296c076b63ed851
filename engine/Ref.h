#pragma once

#include <memory>
#include <utility>

// How nodes are held. A parent owns its children, so a plain pointer is enough for a node that
// stays in the tree as long as its holder. Ref keeps any other node alive; Weak notices when it is
// gone.

namespace engine {

class Node;

/// Keeps the node alive until the current frame ends.
void keepUntilFrameEnd(std::shared_ptr<Node> node);

/// Constructs a node that lives to the end of the frame unless something keeps it.
template <class T, class... Args>
T* make(Args&&... args) {
  auto node = std::make_shared<T>(std::forward<Args>(args)...);
  keepUntilFrameEnd(node);
  return node.get();
}

/// Two-step creation: makes a T and runs its `init(args...)`. Null when that fails.
template <class T, class... Args>
T* create(Args&&... args) {
  T* node = make<T>();
  return node->init(std::forward<Args>(args)...) ? node : nullptr;
}

/// A pointer that shares ownership of its node.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(T* node) : m_node(node ? std::shared_ptr<T>(node->shared_from_this(), node) : nullptr) {}

  T* get() const { return m_node.get(); }
  T* operator->() const { return get(); }
  operator T*() const { return get(); }

 private:
  std::shared_ptr<T> m_node;
};

/// A pointer that turns null when its node is destroyed.
template <class T>
class Weak {
 public:
  Weak() = default;
  Weak(T* node) : m_node(node ? std::shared_ptr<T>(node->shared_from_this(), node) : nullptr) {}

  T* get() const { return m_node.lock().get(); }
  T* operator->() const { return get(); }
  operator T*() const { return get(); }

 private:
  std::weak_ptr<T> m_node;
};

}  // namespace engine
