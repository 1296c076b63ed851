/*
 * Turns each side's bench into icons of the layout, and later takes away those whose fighters have
 * left it. `fill` dresses one icon for each benched fighter that has a place and records its node
 * with the fighter's index; `refresh` holds these records against the current benches. So `fill`
 * has to come first, and the layout has to stay alive while records remain, as they hold plain
 * pointers.
 */
#include "Classes/screens/battle/BenchIcons.h"

#include <fmt/core.h>

#include <algorithm>

#include "Classes/screens/battle/BattleMarks.h"
#include "cscommon/tables/ServantTables.h"
#include "engine/Actions.h"

using namespace engine;

namespace {

/// By the colour class of the fighter's grade.
constexpr std::string_view kFrames[] = {"cocosui/battlefield_16.png", "cocosui/battlefield_17.png",
                                        "cocosui/battlefield_18.png", "cocosui/battlefield_19.png",
                                        "cocosui/battlefield_20.png"};

// Heroes are asked first; an id without a valid hero row is looked up among the monsters.
const ModelElement& modelOf(int idType) {
  const HeroElement& hero = HeroTable::instance()->getHeroElement(idType);
  return ModelTable::instance()->getModelElement(
      hero.valid ? hero.MODEL : MonsterTable::instance()->getMonsterElement(idType).MODEL);
}

void dress(ImageView& icon, const PBPlayerServantCoreWraper& record) {
  const int colour = HeroLevelTable::instance()->getHeroLevelElement(record.Tone).Class;
  // A class outside 0 to 4 keeps the frame that the icon already has.
  if (colour >= 0 && colour < std::ssize(kFrames)) icon.load(kFrames[colour]);
  icon.setRotationY(180);

  const ModelElement& model = modelOf(record.IdType);
  if (!model.valid || icon.children().empty()) return;
  if (auto* head = dynamic_cast<ImageView*>(icon.children().back().get())) {
    head->load(smallHeadFile(model.HEAD));
  }
}

bool holds(const BattleLogic::Bench& bench, int index) {
  return std::ranges::count(bench, index, &BattleLogic::BackServantData::index) > 0;
}

}  // namespace

void BenchIcons::fill(const Layout& field, const BattleLogic& logic) {
  fillSide(field, 'L', logic.getBackServantLeft(), logic);
  fillSide(field, 'R', logic.getBackServantRight(), logic);
}

void BenchIcons::fillSide(const Layout& field, char side, const BattleLogic::Bench& bench,
                          const BattleLogic& logic) {
  for (size_t place = 0; place < battle_seats::kBenchPerSide; ++place) {
    // The names count from 1: place 0 on the left is `img_substitution_BL1`.
    ImageView& icon = field.image(fmt::format("img_substitution_B{}{}", side, place + 1));
    icon.setVisible(place < bench.size());
    if (place >= bench.size()) continue;
    dress(icon, logic.getBackHero(bench[place].index));
    m_icons.push_back({&icon, bench[place].index});
  }
}

void BenchIcons::refresh(const BattleLogic& logic) {
  const auto hasEntered = [&](const Icon& icon) {
    return !holds(logic.getBackServantLeft(), icon.index) &&
           !holds(logic.getBackServantRight(), icon.index);
  };
  for (const Icon& icon : m_icons) {
    if (!hasEntered(icon)) continue;
    icon.node->runAction(act::sequence({act::blink(1, 3), act::fadeOut(0.2f), act::removeSelf()}));
  }
  // Comes after the loop and uses the same test, so an icon is animated once and its pointer is
  // dropped before `removeSelf` takes the node away, 1.2 seconds later.
  std::erase_if(m_icons, hasEntered);
}
