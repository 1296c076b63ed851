#pragma once

#include <string>

namespace engine {
class ImageView;
}

/// What the ids in prizes and rewards stand for: an item or a type of servant, told by their range.
namespace Goods {

/// An empty place.
inline constexpr int kNone = -1;

constexpr bool isItem(int id) { return id > 1'000'000 && id <= 1'099'999; }
constexpr bool isServant(int id) { return id > 900'000 && id <= 999'999; }
constexpr bool isItemOrServant(int id) { return isItem(id) || isServant(id); }

/// The item's picture or the servant's head. These two are empty for any other id.
std::string iconOf(int id);
std::string nameOf(int id);

/// False, with the picture left as it is, for an id that is neither an item nor a servant.
bool showIcon(engine::ImageView& image, int id);

/// "x3"
std::string timesText(int count);
/// "+16"
std::string gainText(int amount);

}  // namespace Goods
