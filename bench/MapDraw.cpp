// map-draw: the instructions of a frame, in thousands, on average over a 200 by 200 map of four
// layers (ground, two of things on it and fog) scrolled across the screen, with every frame drawn
// short of filling its pixels.
//
// Visiting every cell of every layer each frame, as before only the cells in view were drawn
// (`TileMap::cellsReaching` giving every column and row), puts it at about 55,000, though the
// renderer drops each quad out of view.

#include <fmt/core.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include <unistd.h>

#include "bench/Figure.h"
#include "engine/Director.h"
#include "engine/Files.h"
#include "engine/Surface.h"
#include "engine/draw/Image.h"
#include "engine/draw/Renderer.h"
#include "engine/map/TileMap.h"

namespace {

using namespace engine;

constexpr int kCells = 200;
constexpr int kTileSide = 32;
constexpr int kSheetTiles = 8;
constexpr float kFrameSeconds = 1.0f / 60;
/// Points a frame, across and down at once.
constexpr Vec2 kScroll{-40, -24};
constexpr double kLimitThousands = 2000;

/// A sheet of tiles that differ in colour, and a map that uses them on four layers.
std::string writeMap(const std::filesystem::path& folder) {
  Image sheet(kTileSide * kSheetTiles, kTileSide * kSheetTiles);
  for (int y = 0; y < sheet.height(); ++y) {
    for (int x = 0; x < sheet.width(); ++x) {
      const auto shade = static_cast<uint8_t>(x / kTileSide * 30 + y / kTileSide * 3);
      sheet.at(x, y) = {shade, static_cast<uint8_t>(255 - shade), 90, 255};
    }
  }
  if (!sheet.savePng((folder / "tiles.png").string())) std::exit(EXIT_FAILURE);

  std::string layers;
  const char* names[] = {"ground", "plants", "things", "fog"};
  for (int layer = 0; layer < 4; ++layer) {
    std::string cells;
    for (int i = 0; i < kCells * kCells; ++i) {
      const bool filled = layer == 0 || layer == 3 || (i * 7 + layer) % (layer + 2) == 0;
      cells += filled ? std::to_string(1 + (i + layer) % (kSheetTiles * kSheetTiles)) : "0";
      cells += ',';
    }
    cells.pop_back();
    layers += fmt::format(
        R"(<layer name="{}" width="{}" height="{}"{}><data encoding="csv">{}</data></layer>)",
        names[layer], kCells, kCells, layer == 3 ? R"( opacity="0.5")" : "", cells);
  }
  const std::string file = (folder / "large.tmx").string();
  const std::string map = fmt::format(
      R"(<map orientation="orthogonal" width="{0}" height="{0}" tilewidth="{1}" tileheight="{1}">
         <tileset firstgid="1" name="tiles" tilewidth="{1}" tileheight="{1}">
         <image source="tiles.png" width="{2}" height="{2}"/></tileset>{3}</map>)",
      kCells, kTileSide, kTileSide * kSheetTiles, layers);
  if (std::FILE* out = std::fopen(file.c_str(), "w")) {
    std::fputs(map.c_str(), out);
    std::fclose(out);
  }
  return file;
}

}  // namespace

int main(int, char** argv) {
  bench::runUnderCallgrind(argv);
  const auto folder = std::filesystem::temp_directory_path() / fmt::format("map-draw-{}", getpid());
  std::filesystem::create_directories(folder);
  const std::string file = writeMap(folder);

  const Surface surface({.offscreen = true});
  Renderer renderer;
  renderer.setRasterizing(false);
  Director* director = Director::instance();
  director->runScene(Node::create());
  TileMap* map = TileMap::create(file);
  director->scene()->addChild(map);

  // The screen that shows the map has its pictures ready by its first frame.
  renderer.beginFrame(surface.width(), surface.height());
  director->draw(renderer);
  renderer.endFrame();

  const Vec2 far{kCells * kTileSide - kStageSize.width, kCells * kTileSide - kStageSize.height};
  int frames = 0;
  const double instructions = bench::instructionsPerCall(
      [&] {
        for (Vec2 at{}; - at.x < far.x && -at.y < far.y; at = at + kScroll, ++frames) {
          map->setPosition(at);
          director->step(kFrameSeconds);
          renderer.beginFrame(surface.width(), surface.height());
          director->draw(renderer);
          renderer.endFrame();
        }
      },
      1);
  std::filesystem::remove_all(folder);
  bench::printFigure("map-draw", instructions / frames / 1e3, kLimitThousands);
}
