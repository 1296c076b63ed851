/*
 * Attaches the finger as a child with a fixed tag, so it can be removed later without keeping a
 * pointer to it.
 */
#include "Classes/ui/guide/GuideFinger.h"

#include "engine/armature/Armature.h"

using namespace engine;

namespace GuideFinger {
namespace {

constexpr int kTag = 10010;

}  // namespace

void pointAt(Node& target, Vec2 at, int z) {
  // Makes a repeated call replace the finger.
  removeFrom(target);
  Armature* finger = Armature::create("cocosui/finger/shouzhi.ExportJson", "shouzhi");
  finger->setName("guide_finger");
  finger->setPosition(at);
  finger->play(0);
  target.addChild(finger, z, kTag);
}

void removeFrom(Node& target) { target.removeChildByTag(kTag); }

}  // namespace GuideFinger
