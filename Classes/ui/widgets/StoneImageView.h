#pragma once

#include <string_view>

#include "Classes/ui/widgets/RuneStone.h"
#include "engine/widgets/ImageView.h"

/// A rune stone of the bag as a widget.
class StoneImageView : public engine::ImageView, public RuneStone {
 public:
  /// Without a file, no picture.
  static StoneImageView* create(std::string_view file = {});
};
