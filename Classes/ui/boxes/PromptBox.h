#pragma once

#include <string_view>

#include "Classes/ui/kit/LayoutLayer.h"

/// A short message in a box that takes itself down after a while.
class PromptBox : public LayoutLayer {
 public:
  static PromptBox* create(std::string_view text, float seconds) {
    return engine::create<PromptBox>(text, seconds);
  }
  bool init(std::string_view text, float seconds);
};
