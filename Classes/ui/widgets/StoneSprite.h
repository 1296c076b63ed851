#pragma once

#include <string_view>

#include "Classes/ui/widgets/RuneStone.h"
#include "engine/draw/Sprite.h"

/// A rune stone of the bag as a plain sprite. One made from a file stands for no stone of the bag
/// until it is told which.
class StoneSprite : public engine::Sprite, public RuneStone {
 public:
  static StoneSprite* create();
  static StoneSprite* create(std::string_view file);
};
