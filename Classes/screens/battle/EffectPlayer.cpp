/*
 * Turns an `EffectProcess` into a node that plays once under the given parent and then removes
 * itself. `PlayEffect` picks the form by the effect's kind: a sprite from a sheet, an armature or
 * a `BulletImage`. Armatures go through `createOneShot`, which also notes their file in `m_files`,
 * so that `unloadFiles` can release them together. The static preload functions build their file
 * names with the same helpers as the playing ones, so the two must change together.
 */
#include "Classes/screens/battle/EffectPlayer.h"

#include <fmt/core.h>

#include "Classes/screens/battle/BulletImage.h"
#include "engine/Actions.h"
#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureStore.h"
#include "engine/draw/FrameAnimation.h"
#include "engine/draw/Sprite.h"
#include "engine/draw/SpriteSheet.h"

using namespace engine;

namespace {

constexpr char kRestraintFile[] = "battle/restrainAnimation/anti.ExportJson";
/// For the stones 1 to 3.
constexpr std::string_view kRestraintMovements[] = {"r2y", "b2r", "y2b"};

constexpr int kProjectileZ = 45;
constexpr int kArmatureZ = 1024;
constexpr int kFramesZ = 2024;
constexpr float kSecondsPerFrame = 0.1f;
constexpr float kFlightSeconds = 0.3f;

std::string framesFile(std::string_view name) { return fmt::format("frameeffect/{}.plist", name); }
std::string flashFile(std::string_view name) { return fmt::format("effect/{}.ExportJson", name); }
std::string sheetFile(std::string_view name) { return fmt::format("{}.plist", name); }

// Sets the rotation in both cases, so an earlier turn does not remain.
void mirrorIf(bool mirrored, Node& node) { node.setRotationY(mirrored ? 180 : 0); }

/// Frames and sheets are drawn facing the other way than armatures are.
Sprite* createEffectSprite(const EffectProcess& effect) {
  Sprite* sprite = Sprite::create();
  sprite->setName(effect.name);
  sprite->setPosition(effect.start);
  mirrorIf(!effect.mirrored, *sprite);
  return sprite;
}

void playFrameEffect(const EffectProcess& effect, Node& parent) {
  const auto sheet = SpriteSheet::load(framesFile(effect.name));
  Sprite* sprite = createEffectSprite(effect);
  // Animation and movement start together, and the sprite goes when the longer one is over: 8
  // frames last 0.8 seconds, so after a travel of 0.5 it stands at the end for 0.3. A travel time
  // of 0 puts it at the end at once.
  sprite->runAction(
      act::sequence({act::spawn({act::animate(FrameAnimation::ofSheet(*sheet, kSecondsPerFrame)),
                                 act::moveTo(effect.travelTime, effect.end)}),
                     act::removeSelf()}));
  parent.addChild(sprite, effect.isAttack ? kFramesZ : 0);
}

void playSGEffect(const EffectProcess& effect, Node& parent) {
  const auto sheet = SpriteSheet::load(sheetFile(effect.name));
  Sprite* sprite = createEffectSprite(effect);
  sprite->runAction(act::sequence(
      {act::animate(FrameAnimation::load(effect.name + ".animate.plist", effect.name, *sheet)),
       act::removeSelf()}));
  // An attack effect is layered by its height: a start at y = 120.7 gives layer 120, above one
  // that starts lower.
  parent.addChild(sprite, effect.isAttack ? static_cast<int>(effect.start.y) : 0);
}

// `mirrored` is not read here, since the bullet flips itself by the direction from start to end.
// These values have to be set before `doBulletAction`, because the launch works out the whole
// flight from them.
void playProjectile(const EffectProcess& effect, Node& parent) {
  BulletImage* bullet = BulletImage::create();
  bullet->load(effect.name);
  bullet->setPosition(effect.start);
  bullet->setEndPos(effect.end);
  bullet->setHighPos(effect.arc);
  bullet->setActionState(effect.kind == EffectKind::StraightShot ? BulletImage::Flight::Straight
                                                                 : BulletImage::Flight::Arched);
  bullet->setActionTime(kFlightSeconds);
  parent.addChild(bullet, kProjectileZ);
  bullet->doBulletAction();
}

}  // namespace

// The restraint file is loaded up front and listed at once, so it is unloaded even if the sign is
// never shown.
EffectPlayer::EffectPlayer() : m_files{kRestraintFile} { ArmatureStore::load(kRestraintFile); }

void EffectPlayer::PlayEffect(const EffectProcess& effect, Node& parent) {
  switch (effect.kind) {
    case EffectKind::Frames: return playFrameEffect(effect, parent);
    case EffectKind::Armature: return playFlashEffect(effect, parent);
    case EffectKind::SpriteSheet: return playSGEffect(effect, parent);
    case EffectKind::StraightShot:
    case EffectKind::ArchedShot:
      // A projectile that belongs to a hit shows nothing; only attacks shoot.
      if (effect.isAttack) playProjectile(effect, parent);
  }
}

// Needs the object, unlike the other forms, because the armature's file has to be remembered for
// unloading.
void EffectPlayer::playFlashEffect(const EffectProcess& effect, Node& parent) {
  Armature* flash = createOneShot(flashFile(effect.name), effect.name);
  flash->setPosition(effect.start);
  mirrorIf(effect.mirrored, *flash);
  parent.addChild(flash, effect.isAttack ? kArmatureZ : 0);
}

void EffectPlayer::doStoneRestrain(int attackerStone, Node& field) {
  // A skill reports it for each of its targets.
  if (m_restraint) m_restraint->removeFromParent();

  Armature* sign = createOneShot(kRestraintFile, "anti");
  // Stone 2 plays entry 1, `b2r`. Any other number than 1 to 3 keeps movement 0, which
  // `createOneShot` has started.
  if (attackerStone >= 1 && attackerStone <= std::ssize(kRestraintMovements)) {
    sign->play(kRestraintMovements[attackerStone - 1], Armature::Repeat::Once);
  }
  sign->setPosition(kStageCenter);
  field.addChild(sign);
  m_restraint = sign;
}

Armature* EffectPlayer::createOneShot(const std::string& file, std::string_view name) {
  m_files.insert(file);
  Armature* armature = Armature::create(file, name);
  armature->setName(name);
  armature->play(0, Armature::Repeat::Once);
  // The callback captures the armature that it is set on. It is tied to completion and not to a
  // fixed time, so a caller may start another movement first, as `doStoneRestrain` does.
  armature->onComplete([armature] { armature->removeFromParent(); });
  return armature;
}

// Does not add to `m_files`: a file that is preloaded but never shown is not unloaded by
// `unloadFiles`.
std::optional<Preload::Held> EffectPlayer::preload(EffectKind kind, std::string_view name) {
  switch (kind) {
    case EffectKind::Frames: return Preload::spriteSheet(framesFile(name));
    case EffectKind::Armature: return Preload::armatureFile(flashFile(name));
    case EffectKind::SpriteSheet: return Preload::spriteSheet(sheetFile(name));
    case EffectKind::StraightShot:
    case EffectKind::ArchedShot: return Preload::picture(name);
  }
  return std::nullopt;
}

Preload::Held EffectPlayer::preloadRestraint() { return Preload::armatureFile(kRestraintFile); }

void EffectPlayer::unloadFiles() {
  for (const std::string& file : m_files) ArmatureStore::unload(file);
  // Emptied so that a second call does not unload the same files again.
  m_files.clear();
}
