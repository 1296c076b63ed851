#pragma once

#include <memory>

/// A weak pointer to a node that is shared already, so that a module never keeps a screen alive.
template <class Screen>
std::weak_ptr<Screen> weakly(Screen* screen) {
  return screen ? std::shared_ptr<Screen>(screen->shared_from_this(), screen) : nullptr;
}
