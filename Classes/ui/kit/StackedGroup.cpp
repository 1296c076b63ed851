#include "Classes/ui/kit/StackedGroup.h"

#include <algorithm>
#include <vector>

#include "Classes/ui/kit/TouchPriority.h"

using namespace engine;

namespace {

/// Walks the shown nodes in the order in which they are drawn, as the touch dispatcher does, and
/// collects the priorities of the receivers that keep their touches, up to `self`.
bool collectBeneath(const Node& node, const Node& self, std::vector<int>& priorities) {
  if (&node == &self) return true;
  if (!node.isShown()) return false;
  auto child = node.children().begin();
  const auto end = node.children().end();
  for (; child != end && (*child)->z() < 0; ++child) {
    if (collectBeneath(**child, self, priorities)) return true;
  }
  if (const auto* layer = dynamic_cast<const Layer*>(&node);
      layer && layer->isTouchEnabled() && layer->swallowsTouches()) {
    priorities.push_back(layer->touchPriority());
  }
  for (; child != end; ++child) {
    if (collectBeneath(**child, self, priorities)) return true;
  }
  return false;
}

}  // namespace

StackedGroup* StackedGroup::create(int priority) {
  auto* group = make<StackedGroup>();
  group->setTouchPriority(priority);
  return group;
}

int StackedGroup::priorityOver(int own, std::span<const int> beneath) {
  int earliest = own;
  for (const int priority : beneath) earliest = std::min(earliest, priority);
  return std::min(own, std::max(earliest, TouchPriority::Lookout));
}

void StackedGroup::onEnter() {
  TouchGroup::onEnter();
  const Node* stage = this;
  while (stage->parent()) stage = stage->parent();
  std::vector<int> beneath;
  collectBeneath(*stage, *this, beneath);
  setTouchPriority(priorityOver(touchPriority(), beneath));
}
