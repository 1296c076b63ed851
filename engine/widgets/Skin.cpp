/*
 * Lets a widget draw an optional picture without checking first, as a picture that tests false
 * draws nothing.
 */
#include "engine/widgets/Skin.h"

#include "engine/draw/Renderer.h"

namespace engine {

void drawSkin(Renderer& renderer, const Picture& picture, const Insets& slice, const Rect& box,
              const Paint& paint) {
  if (!picture) return;
  // One inset above 0 is enough to slice.
  if (slice.left + slice.top + slice.right + slice.bottom > 0) {
    renderer.drawNineSlice(picture, slice, box, paint);
  } else {
    renderer.drawPicture(picture, box, paint);
  }
}

}  // namespace engine
