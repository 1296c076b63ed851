/*
 * Makes stone sprites: without a file the bag index stays 0, with one it starts at -1.
 */
#include "Classes/ui/widgets/StoneSprite.h"

namespace {

constexpr int kNoPlace = -1;

}  // namespace

StoneSprite* StoneSprite::create() { return engine::make<StoneSprite>(); }

StoneSprite* StoneSprite::create(std::string_view file) {
  auto* stone = engine::make<StoneSprite>();
  stone->setIndexInBag(kNoPlace);
  stone->setPicture(file);
  return stone;
}
