/*
 * Turns a property list into two parallel arrays, names and pictures, which share one texture. A
 * lookup finds the index in the first and takes the picture from the second.
 */
#include "engine/draw/SpriteSheet.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/draw/FileCache.h"
#include "engine/draw/PropertyList.h"
#include "engine/draw/Texture.h"

namespace engine {

std::shared_ptr<const SpriteSheet> SpriteSheet::load(std::string_view file,
                                                     std::string_view pictureFile) {
  static FileCache<const SpriteSheet> cache;
  // "ui/a.plist" gives "ui/a.png"; a name without a dot is kept whole and gets the ending added.
  const std::string picture = pictureFile.empty()
                                  ? fmt::format("{}.png", file.substr(0, file.rfind('.')))
                                  : std::string(pictureFile);
  // The key holds both names, so that one list used with two pictures makes two sheets.
  return cache.get(fmt::format("{}\n{}", file, picture),
                   [&] { return std::make_shared<SpriteSheet>(file, picture); });
}

SpriteSheet::SpriteSheet(std::string_view file, std::string_view pictureFile) : m_file(file) {
  const auto list = PropertyList::load(file);
  if (!list) return;
  const auto& frames = (*list)["frames"].items;
  const auto lacksRect = [](const auto& frame) { return frame["rect"].numbers().size() != 4; };
  // All frames are checked before one is stored: a single bad rect leaves the sheet empty, and the
  // four indices below stay in range.
  if (frames.empty() || std::ranges::any_of(frames, lacksRect)) {
    Content::report(file, "a sheet needs frames, each with a rect");
    return;
  }

  const auto texture = Texture::load(pictureFile);
  for (const PropertyList& frame : frames) {
    const std::vector<float> rect = frame["rect"].numbers();
    m_names.push_back(frame.key);
    m_frames.push_back({texture, {{rect[0], rect[1]}, {rect[2], rect[3]}}});
  }
}

Picture SpriteSheet::frame(std::string_view name) const {
  const auto found = std::ranges::find(m_names, name);
  if (found != m_names.end()) return m_frames[found - m_names.begin()];
  // A sheet without frames has been reported already.
  if (!m_names.empty()) Content::report(m_file, fmt::format("no frame \"{}\"", name));
  return Picture::placeholder();
}

}  // namespace engine
