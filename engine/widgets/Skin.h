#pragma once

#include "engine/draw/Picture.h"

namespace engine {

class Renderer;
struct Paint;

/// Fills a widget's box with a picture: stretched whole, or nine-sliced when it has insets.
void drawSkin(Renderer& renderer, const Picture& picture, const Insets& slice, const Rect& box,
              const Paint& paint);

}  // namespace engine
