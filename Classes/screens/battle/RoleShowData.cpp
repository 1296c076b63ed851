/*
 * Builds and animates what stands at one seat: a model over a shadow or glow, a row of state icons
 * and, on request, a life bar. init makes the icon node for every seat but the model only for an
 * occupied one, and the other methods check for the model or the bar where they need it. Movements
 * play once and standIfIdle then returns the model to its standing loop. Life is read from the
 * fighter at the moment it is shown, until the seat has been given up.
 */
#include "Classes/screens/battle/RoleShowData.h"

#include <fmt/core.h>

#include "Classes/screens/battle/ActionPlan.h"
#include "Classes/screens/battle/BattleMarks.h"
#include "Classes/screens/battle/UIRoleBloodLayer.h"
#include "cscommon/battle/BattleHero.h"
#include "cscommon/tables/ServantTables.h"
#include "engine/Actions.h"
#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureStore.h"
#include "engine/draw/FrameAnimation.h"
#include "engine/draw/Sprite.h"
#include "engine/draw/SpriteSheet.h"
#include "engine/widgets/ImageView.h"

using namespace engine;

namespace {

// Lane 0 is drawn at 10 and lane 2 at 30, so higher lanes cover lower ones.
constexpr int kZPerLane = 10;
constexpr char kEliteGlowFile[] = "cocosui/jygtx.ExportJson";
constexpr float kEliteScale = 1.1f;
constexpr float kUnderFigureScale = 0.6f;

constexpr int kAppearFrames = 10;
constexpr float kUnderFigureFadeSeconds = 3;
/// How far beyond the edge of the stage a substitute starts.
constexpr float kWings = 128;
constexpr float kWalkSeconds = 0.5f;
constexpr float kFadeSeconds = 0.2f;
constexpr float kToppleDegrees = 70;
constexpr float kRecoilDistance = 80;
constexpr float kRecoilSeconds = 0.2f;

constexpr int kIconsZ = 10;
constexpr float kIconsAboveBar = 20;
constexpr float kIconScale = 0.5f;
constexpr int kFirstIconTag = 100;
constexpr int kMostIconsPlaced = 13;

bool isEliteEnemy(const BattleHero& hero, int seat) {
  const MonsterElement& monster = MonsterTable::instance()->getMonsterElement(hero.getIdType());
  // Fighters on the left never count as elite, even if their type has a monster row.
  return !battle_seats::isLeft(seat) && monster.valid && monster.Elite != 0;
}

FrameAnimation appearFrames() {
  const auto sheet = SpriteSheet::load("battle/outani/outani.plist", "battle/outani/outani.png");
  FrameAnimation animation;
  for (int frame = 1; frame <= kAppearFrames; ++frame) {
    animation.frames.push_back(sheet->frame(fmt::format("charout{}.png", frame)));
  }
  return animation;
}

}  // namespace

bool RoleShowData::init(const BattleHero& hero, int seat, Vec2 home) {
  m_hero = &hero;
  m_seat = seat;
  m_home = home;
  setName(fmt::format("seat_{}", seat));
  // Needs the seat and the home set above, as it works out both position and depth from them.
  goHome();

  m_icons = Node::create();
  m_icons->setY(static_cast<float>(hero.getModuleBloodHeight()) + kIconsAboveBar);
  addChild(m_icons, kIconsZ);
  // Leaves the model and the shadow null. The icon node already exists, so setting or removing an
  // icon works on an empty seat as well.
  if (hero.isEmptySeat() || hero.getModuleName().empty()) return true;

  const bool elite = isEliteEnemy(hero, seat);
  addUnderFigure(elite);
  createArmature(elite);
  return true;
}

std::string RoleShowData::armatureFileOf(std::string_view model) {
  return fmt::format("char/{}.ExportJson", model);
}

void RoleShowData::addUnderFigure(bool elite) {
  if (elite) {
    Armature* glow = Armature::create(kEliteGlowFile, "jygtx");
    glow->setName("jygtx");
    glow->play(0);
    m_underFigure = glow;
  } else {
    m_underFigure = Sprite::create("battle/shader.png");
  }
  m_underFigure->setScale(kUnderFigureScale);
  addChild(m_underFigure);
}

void RoleShowData::createArmature(bool elite) {
  const std::string model(m_hero->getModuleName());
  // Remembered so that unloadFiles can name the file when the scene ends.
  m_armatureFile = armatureFileOf(model);
  m_armature = Armature::create(m_armatureFile, model);
  m_armature->setName(model);
  m_armature->setScale((elite ? kEliteScale : 1) * m_hero->getModelSize());
  const bool drawnFacingRight = m_hero->getDirection() == 0;
  // Both sides must face each other. A model with direction 0 faces right and is turned on the
  // right side only; one drawn facing left is turned on the left side only.
  if (drawnFacingRight != battle_seats::isLeft(m_seat)) m_armature->setRotationY(180);
  addChild(m_armature);
  standIfIdle();
}

// Moving.

void RoleShowData::play(std::string_view movement) {
  if (m_armature) m_armature->play(movement, Armature::Repeat::Once);
}

void RoleShowData::standIfIdle() {
  // Does nothing while a movement is under way, so it can be called in every frame without cutting
  // an attack short.
  if (m_armature && m_armature->currentMovement().empty()) {
    m_armature->play("stand", Armature::Repeat::Loop);
  }
}

void RoleShowData::goHome() {
  setPosition(m_home);
  setZ(kZPerLane * (battle_seats::lane(m_seat) + 1));
}

void RoleShowData::recoil() {
  // With a forward direction of 1, a figure at x 500 jumps to 420, and for -1 to 580. After 0.2 s
  // it is placed at home, not back at the spot it left.
  setX(position().x - kRecoilDistance * forwardOf(m_seat));
  runAction(act::sequence({act::delay(kRecoilSeconds), act::place(m_home)}));
}

// Coming and going.

void RoleShowData::playCharOutAni(float delay, std::function<void()> appeared) {
  // The callback is dropped without a model, so the caller must not wait for it on an empty seat.
  if (!m_armature) return;
  m_armature->setOpacity(0);
  m_underFigure->setOpacity(0);
  m_underFigure->runAction(act::fadeIn(kUnderFigureFadeSeconds));

  Sprite* light = Sprite::create();
  light->setAnchor({0.5f, 0.2f});
  addChild(light);
  // The model stays invisible until the light's ten frames have run, then shows at once. The
  // shadow fades in on its own over three seconds.
  const ActionPtr reveal = act::call([this, appeared = std::move(appeared)] {
    m_armature->setOpacity(255);
    appeared();
  });
  // The light carries the whole sequence and removes itself last, after the reveal has run.
  light->runAction(
      act::sequence({act::delay(delay), act::animate(appearFrames()), reveal, act::removeSelf()}));
}

void RoleShowData::walkIn(std::function<void()> arrived) {
  // Only x changes, since goHome in init has already set the height and lane. On the left the walk
  // starts at -128, on the right 128 beyond the stage's width.
  setX(battle_seats::isLeft(m_seat) ? -kWings : kStageSize.width + kWings);
  play("walk");
  runAction(act::sequence({act::moveTo(kWalkSeconds, m_home), act::call(std::move(arrived))}));
}

void RoleShowData::fall() {
  if (!m_armature) return;
  const ActionPtr topple = act::rotateBy(kFadeSeconds, -kToppleDegrees * forwardOf(m_seat));
  // The model topples backwards while it fades for 0.2 s, and 0.1 s later the whole figure is
  // hidden, icons and bar included. It stays in place as a node, so the seat still has a figure.
  m_armature->runAction(
      act::sequence({act::spawn({act::fadeOut(kFadeSeconds), topple}), act::delay(0.1f),
                     act::call([this] { setVisible(false); })}));
}

void RoleShowData::fadeAway() {
  // Unlike fall, this takes the figure off the stage for good, which makes room for a
  // substitute's.
  runAction(act::sequence({act::fadeOut(kFadeSeconds), act::removeSelf()}));
}

void RoleShowData::unloadFiles() const {
  ArmatureStore::unload(m_armatureFile);
  ArmatureStore::unload(kEliteGlowFile);
}

// Life and states.

void RoleShowData::addLifeBar() {
  if (!m_armature) return;
  m_lifeBar = UIRoleBloodLayer::create(m_hero->getDiamondType());
  m_lifeBar->setY(static_cast<float>(m_hero->getModuleBloodHeight()));
  // Filled from the present life at once, so the bar is right before the first flashLife.
  m_lifeBar->setBloodPercent(life(), false);
  addChild(m_lifeBar);
}

void RoleShowData::flashLife() {
  if (m_lifeBar) m_lifeBar->setBloodPercent(life(), true);
}

float RoleShowData::life() const {
  // Once the seat is given up, m_hero describes the substitute, so the old figure counts as having
  // no life left.
  return m_hasSeat ? lifeFraction(m_hero->getCurHp(), m_hero->getMaxLife()) : 0;
}

void RoleShowData::setBuffIcon(std::string_view file, int state) {
  ImageView* icon = ImageView::create(file);
  icon->setName("state_icon");
  icon->setScale(kIconScale);
  // The tag ties the icon to its state: state 5 gets tag 105, and removeBuffIcon looks for the
  // same number.
  m_icons->addChild(icon, 0, kFirstIconTag + state);
  updateBuffIcon();
}

void RoleShowData::removeBuffIcon(int state) {
  m_icons->removeChildByTag(kFirstIconTag + state);
  // The remaining icons are laid out again, so that the removed one leaves no gap.
  updateBuffIcon();
}

void RoleShowData::updateBuffIcon() {
  const auto& icons = m_icons->children();
  const int count = static_cast<int>(icons.size());
  // Of 15 icons the first 13 are placed, in the order of the children. The place is worked out
  // from the full count of 15.
  for (int i = 0; i < std::min(count, kMostIconsPlaced); ++i) {
    icons[i]->setPosition(buffIconPlace(i, count, icons[i]->frame().size));
  }
}
