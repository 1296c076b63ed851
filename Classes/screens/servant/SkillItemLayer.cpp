/*
 * Builds one row from a skill's table entry: the icon at a fixed place on the left, shrunk to 0.4,
 * and the description beside it.
 */
#include "Classes/screens/servant/SkillItemLayer.h"

#include "cscommon/tables/SkillTables.h"
#include "engine/draw/Sprite.h"
#include "engine/widgets/Label.h"

using namespace engine;

namespace {

constexpr Vec2 kIconAt{32, 0};
constexpr float kIconScale = 0.4f;
constexpr Vec2 kTextAt{70, 0};
constexpr Color kTextColor{226, 204, 172};
constexpr int kFontSize = 20;

}  // namespace

bool SkillItemLayer::init(int skillId) {
  const SkillElement& skill = SkillTable::instance()->getSkillElement(skillId);
  Sprite* icon = Sprite::create(skill.ICON);
  icon->setPosition(kIconAt);
  icon->setScale(kIconScale);
  addChild(icon);
  Label* text = Label::create(skill.TEXT, {.font = "fonts/stxihei.ttf", .size = kFontSize});
  text->setColor(kTextColor);
  // Anchored at the middle of its left edge, so a longer text grows rightwards from x = 70.
  text->setAnchor({0, 0.5f});
  text->setPosition(kTextAt);
  addChild(text);
  return true;
}
