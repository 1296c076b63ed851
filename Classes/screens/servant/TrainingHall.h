#pragma once

#include <initializer_list>
#include <string_view>

#include "Classes/ui/kit/Layout.h"

namespace engine {
class Node;
}

/// The three screens of the training hall, which lead to one another by their tabs: skill
/// training, skill forgetting and feeding.
namespace TrainingHall {

engine::Node* training();
engine::Node* forgetting();
engine::Node* feeding();

struct Tab {
  std::string_view widget;
  engine::Node* (*screen)();
};

/// Each tab replaces the screen with its own.
void link(const Layout& layout, std::initializer_list<Tab> tabs);
/// Back to the city.
void leave();

}  // namespace TrainingHall
