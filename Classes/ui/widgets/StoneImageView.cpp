/*
 * Makes a stone widget from a picture, its bag index left at 0.
 */
#include "Classes/ui/widgets/StoneImageView.h"

StoneImageView* StoneImageView::create(std::string_view file) {
  auto* stone = engine::make<StoneImageView>();
  stone->load(file);
  return stone;
}
