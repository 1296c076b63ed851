/*
 * Fills one reward cell of a layout. The cell starts disabled, and whichever call gives it content
 * enables it. Items and servants both go through `show`, which writes name, amount and icon;
 * servants then lose the "Label_X" part, and `createServantGood` also swaps "dyimg_btm" for the
 * grade's frame and stars.
 */
#include "Classes/ui/goods/GoodTipServent.h"

#include "Classes/ui/kit/Texts.h"
#include "Classes/ui/servant/ServantLook.h"
#include "cscommon/tables/ItemTables.h"

namespace {

constexpr int kNoItem = 0;
constexpr int kNoStep = -1;
constexpr std::string_view kStars[] = {"dyimg_start03", "dyimg_start02", "dyimg_start01"};

/// "Blue + 2"
std::string gradeText(int tone) {
  // A grade without a rank gives "NO" before the level table is read.
  const ServantLook::Rank* rank = ServantLook::tabledRankOfGrade(tone);
  if (!rank) return "NO";
  const int step = HeroLevelTable::instance()->getHeroLevelElement(tone).ClassNumber;
  // A step of -1 leaves the colour's name alone, while a step of 0 still adds " + 0".
  return uiText(rank->colorKey) + (step == kNoStep ? "" : " + " + std::to_string(step));
}

}  // namespace

GoodTipServent GoodTipServent::create(Layout cell) {
  cell.root().setEnabled(false);
  return GoodTipServent(std::move(cell));
}

void GoodTipServent::creatGood(int itemId, int count) const {
  // Returns before the table lookup, so the texts and icon stay as the layout or an earlier call
  // left them.
  if (itemId == kNoItem) return m_cell.root().setEnabled(true);
  const ItemElement& item = ItemTable::instance()->getItemElement(itemId);
  show(item.NAME, std::to_string(count), item.RESOURCES);
}

void GoodTipServent::createServantGood(int heroId, int tone) const {
  showServant(heroId, "1");
  m_cell.setVisible("dyimg_btm", false);
  createServantHead(tone);
}

void GoodTipServent::createHeroGood(int heroId, int tone) const {
  showServant(heroId, gradeText(tone));
}

void GoodTipServent::show(std::string_view name, std::string_view amount,
                          std::string_view icon) const {
  m_cell.root().setEnabled(true);
  m_cell.setText("dylab_name", name);
  m_cell.setText("dylab_materialnum", amount);
  m_cell.setImage("dyimg_materialicon", icon);
}

void GoodTipServent::showServant(int heroId, std::string_view amount) const {
  show(ServantLook::heroOf(heroId).NAME, amount, ServantLook::modelOf(heroId).HEAD);
  m_cell.setEnabled("Label_X", false);
}

void GoodTipServent::createServantHead(int tone) const {
  m_cell.setVisible("dyimg_kuang", true);
  ServantLook::showGrade(m_cell, tone, "dyimg_kuang", kStars);
}
