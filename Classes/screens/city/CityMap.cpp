#include "Classes/screens/city/CityMap.h"

#include "engine/Actions.h"
#include "engine/draw/Sprite.h"

using namespace engine;

bool CityMap::init() {
  m_tiles = {Sprite::create("mainmenu/zc_bg_1.jpg"), Sprite::create("mainmenu/zc_bg_2.jpg")};
  for (Node* tile : m_tiles) {
    tile->setAnchor({0, 0});
    addChild(tile);
  }
  m_tileWidth = std::trunc(m_tiles[0]->size().width);
  m_tiles[1]->setX(m_tileWidth);
  return true;
}

void CityMap::checkAndReload(float dx) {
  for (Node* tile : m_tiles) tile->setX(tile->position().x + dx);
  const auto leapfrog = [this](Node& tile, const Node& other) {
    const float x = tile.position().x;
    if (x < -m_tileWidth) tile.setX(other.position().x + m_tileWidth);
    if (x > m_tileWidth) tile.setX(other.position().x - m_tileWidth);
  };
  leapfrog(*m_tiles[0], *m_tiles[1]);
  leapfrog(*m_tiles[1], *m_tiles[0]);
}

void CityMap::SetRunAction(float dx, float seconds) {
  runAction(act::tween(seconds, [this, dx, done = 0.0f](Node&, float progress) mutable {
    checkAndReload(dx * (progress - done));
    done = progress;
  }));
}
