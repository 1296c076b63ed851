/*
 * Finds the picture or name behind an id by its range: items come from the item table, servants
 * from `ServantLook`. The ranges do not overlap, so an id has one source at most.
 */
#include "Classes/ui/goods/Goods.h"

#include "Classes/ui/servant/ServantLook.h"
#include "cscommon/tables/ItemTables.h"

namespace Goods {

std::string iconOf(int id) {
  if (isItem(id)) return std::string(ItemTable::instance()->getItemElement(id).RESOURCES);
  return std::string(isServant(id) ? ServantLook::modelOf(id).HEAD : "");
}

std::string nameOf(int id) {
  if (isItem(id)) return std::string(ItemTable::instance()->getItemElement(id).NAME);
  return std::string(isServant(id) ? ServantLook::heroOf(id).NAME : "");
}

bool showIcon(engine::ImageView& image, int id) {
  if (!isItemOrServant(id)) return false;
  image.load(iconOf(id));
  return true;
}

// The number becomes a string first; adding it to the character directly would be integer
// arithmetic.
std::string timesText(int count) { return 'x' + std::to_string(count); }

std::string gainText(int amount) { return '+' + std::to_string(amount); }

}  // namespace Goods
