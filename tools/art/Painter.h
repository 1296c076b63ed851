#pragma once

#include <span>

#include "tools/art/Canvas.h"
#include "tools/art/Clause.h"

namespace art {

/// Draws the layers in order on a new canvas.
Canvas paint(Extent size, std::span<const Clause> layers);

}  // namespace art
