#pragma once

#include <string_view>

#include "engine/widgets/Panel.h"

/// A servant's description over the whole screen, until it is tapped away. The caller adds it to
/// its layout's root.
class HeroInfoWidget : public engine::Panel {
 public:
  static HeroInfoWidget* create(std::string_view text) {
    return engine::create<HeroInfoWidget>(text);
  }
  bool init(std::string_view text);
};
