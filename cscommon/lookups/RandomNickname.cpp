/*
 * Builds a nickname from two random draws on one name table, each limited to its own range of ids.
 * The family leads to its hero, the hero to a model and the model to a gender, which selects the
 * range of given names. The parts are joined without a separator.
 */
#include "cscommon/lookups/RandomNickname.h"

#include <algorithm>

#include "cscommon/base/SysRandom.h"
#include "cscommon/tables/GeneralTables.h"
#include "cscommon/tables/ServantTables.h"

namespace {

std::string_view drawName(const NameRange& range) {
  const int id = range.pick(SysRandom::randValue());
  return NameGeneratorTable::instance()->getNameGeneratorElement(id).NAME;
}

int genderOf(int familyId) {
  const int heroId = familyTable::instance()->getfamilyElement(familyId).hero_id;
  const int modelId = HeroTable::instance()->getHeroElement(heroId).MODEL;
  return ModelTable::instance()->getModelElement(modelId).gender;
}

}  // namespace

// Scales the draw to the range: for the family names, 1073741824 is half of 2^31 and gives 274 +
// 48.5, cut to 322. The draw 2147483647 becomes 2^31 as a float and gives 371, which is held to
// 370.
int NameRange::pick(int draw) const {
  constexpr float kDraws = 2147483648.0f;
  const float id =
      static_cast<float>(count) * (static_cast<float>(draw) / kDraws) + static_cast<float>(first);
  // The largest draws round up to one past the range.
  return std::min(static_cast<int>(id), first + count - 1);
}

std::string randomNickname(int familyId) {
  std::string name(drawName(kFamilyNames));
  name += drawName(genderOf(familyId) == 1 ? kGenderOneNames : kOtherGivenNames);
  return name;
}
