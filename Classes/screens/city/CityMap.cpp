#include "Classes/screens/city/CityMap.h"

#include <string_view>

#include "engine/Actions.h"
#include "engine/draw/Sprite.h"
#include "engine/draw/Texture.h"

using namespace engine;

namespace {

constexpr std::array<std::string_view, 2> kTileFiles = {"mainmenu/zc_bg_1.jpg",
                                                        "mainmenu/zc_bg_2.jpg"};
/// Long enough for the hub's first frames to be over, short of a player's first tap.
constexpr float kSettledSeconds = 0.25f;

}  // namespace

bool CityMap::init() {
  for (size_t i = 0; i < m_tiles.size(); ++i) {
    m_tiles[i] = Sprite::create(kTileFiles[i]);
    m_tiles[i]->setName("city_tile");
    m_tiles[i]->setAnchor({0, 0});
    addChild(m_tiles[i]);
  }
  m_tileWidth = std::trunc(m_tiles[0]->size().width);
  m_tiles[1]->setX(m_tileWidth);
  // A tile is a large texture of its own, which the driver is slow to make room for; the second
  // one comes into view only as the city moves, at the start of a slide to a building. So its
  // room is made, and its pixels given, in the quiet frames after the hub has come up.
  after(kSettledSeconds, [] {
    const Texture::RoomAhead roomAhead;
    for (const std::string_view file : kTileFiles) Texture::load(file);
  });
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
