#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/draw/Picture.h"

namespace engine {

/// The named frames of one picture, as a ".plist" file lists them (docs/drawing.md).
class SpriteSheet {
 public:
  /// Through the cache; never null. The picture is by default the ".png" of the same name. A
  /// missing or damaged file is reported and has no frames.
  static std::shared_ptr<const SpriteSheet> load(std::string_view file,
                                                 std::string_view pictureFile = {});

  SpriteSheet(std::string_view file, std::string_view pictureFile);

  /// In the order of the file.
  const std::vector<std::string>& frameNames() const { return m_names; }
  /// A name that the sheet lacks is reported and gives the placeholder.
  Picture frame(std::string_view name) const;

 private:
  std::string m_file;
  std::vector<std::string> m_names;
  std::vector<Picture> m_frames;
};

}  // namespace engine
