/*
 * Pure rules for command spells: drawing a spell, wording its effect, ordering servants, listing
 * owned spells and splitting potential points. Apart from the random numbers that randomSplit
 * takes, each result depends on the arguments and the tables of texts.
 */
#include "Classes/screens/servant/SpellRules.h"

#include <cstdlib>

#include "Classes/ui/kit/Texts.h"

namespace SpellRules {
namespace {

constexpr std::string_view kAttributeKeys[] = {"sheng_ming_li", "wu_gong", "wu_fang", "mo_gong",
                                               "mo_fang",       "shan_bi", "bao_ji"};
constexpr int kFamilyServant = 0;
constexpr int kSplitPoints = 20;
constexpr int kNoSpell = -1;
constexpr int kEmptySlot = 0;

bool isFamily(const LogicServant& servant) { return servant.getPackIndex() == kFamilyServant; }

}  // namespace

int spellIdOf(long draw) {
  // Scales the draw in 64 bits, as the product does not fit in 32. A draw of 2^30 gives 18 / 2 = 9
  // and so 1020010; the highest draw gives 17, the last spell.
  return kFirstSpell + static_cast<int>(int64_t{draw} * kSpellKinds / (int64_t{1} << 31));
}

std::string effectText(int attribute, int value) {
  if (attribute < 1 || attribute > std::ssize(kAttributeKeys)) return {};
  return uiText(kAttributeKeys[attribute - 1]) + '+' + std::to_string(value);
}

bool weakestFirst(const LogicServant& a, const LogicServant& b) {
  // Grade and level decide only when both or neither are the family servant.
  if (isFamily(a) != isFamily(b)) return isFamily(a);
  if (a.getTone() != b.getTone()) return a.getTone() < b.getTone();
  return a.getLevel() < b.getLevel();
}

bool strongestFirst(const LogicServant& a, const LogicServant& b) {
  if (isFamily(a) != isFamily(b)) return isFamily(a);
  if (a.getTone() != b.getTone()) return a.getTone() > b.getTone();
  return a.getLevel() > b.getLevel();
}

std::vector<SpellEntry> ownedSpells(std::span<const PBSpellDataWraper> slots, int chosen,
                                    int chosenLeft) {
  std::vector<SpellEntry> owned;
  for (const PBSpellDataWraper& slot : slots) {
    if (slot.Id == kEmptySlot || slot.Id == kNoSpell) continue;
    if (slot.Id == chosen && chosenLeft <= 0) continue;
    owned.push_back({slot.Id, slot.Count});
  }
  return owned;
}

std::array<int, 7> randomSplit() {
  std::array<int, 7> split{};
  // lrand48 is never negative, so the index stays within the array. The sum is 20, but an
  // attribute may get none.
  for (int point = 0; point < kSplitPoints; ++point) ++split[lrand48() % split.size()];
  return split;
}

}  // namespace SpellRules
