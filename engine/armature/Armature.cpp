/*
 * Plays a skeleton's movements on a node and draws its bones as they stand at the current time.
 * Both `play` overloads meet in `start`, which sets the movement, the clock and the flags;
 * `animate` moves the clock on, and `draw` asks the skeleton for the pose at that time. The
 * movement is a pointer into the skeleton, which the shared pointer keeps alive even when the
 * store has dropped the file.
 */
#include "engine/armature/Armature.h"

#include <utility>

#include "engine/armature/ArmatureStore.h"
#include "engine/armature/Skeleton.h"
#include "engine/draw/Renderer.h"

namespace engine {
namespace {

constexpr Color kPlaceholderColor{255, 0, 255, 160};

}  // namespace

Armature* Armature::create(std::string_view name) {
  return make<Armature>(ArmatureStore::find(name));
}

Armature* Armature::create(std::string_view file, std::string_view name) {
  return make<Armature>(ArmatureStore::find(file, name));
}

Armature* Armature::createPlaceholder() { return make<Armature>(ArmatureStore::placeholder()); }

Armature::Armature(std::shared_ptr<const Skeleton> skeleton) : m_skeleton(std::move(skeleton)) {
  const Rect& box = m_skeleton->box;
  measureFromAnchor();
  setSize(box.size);
  // The file's origin as a fraction of the box: one that spans -32 to 32 across and 0 to 64 up
  // gives (0.5, 0).
  setAnchor({-box.left() / box.size.width, -box.bottom() / box.size.height});
  setAnimated(true);
}

void Armature::play(std::string_view movement, Repeat repeat) {
  if (m_skeleton->isPlaceholder) {
    // The asked name is kept, so `currentMovement` and the listener get it although the
    // placeholder's one movement has another.
    start(m_skeleton->movements.front(), movement, repeat);
  } else if (const Movement* found = m_skeleton->movement(movement)) {
    start(*found, movement, repeat);
  }
}

void Armature::play(int index, Repeat repeat) {
  if (m_skeleton->isPlaceholder) index = 0;
  if (index < 0 || index >= std::ssize(m_skeleton->movements)) return;
  const Movement& movement = m_skeleton->movements[index];
  start(movement, movement.name, repeat);
}

void Armature::start(const Movement& movement, std::string_view name, Repeat repeat) {
  m_movement = &movement;
  m_current = name;
  m_time = 0;
  m_loops = repeat == Repeat::AsAuthored ? movement.loops : repeat == Repeat::Loop;
  m_playing = true;
  m_paused = false;
}

bool Armature::hasMovement(std::string_view movement) const {
  return m_skeleton->movement(movement) != nullptr;
}

void Armature::onComplete(std::function<void()> listener) {
  m_listener = [listener = std::move(listener)](const std::string&) {
    if (listener) listener();
  };
}

Vec2 Armature::origin() const { return bounds().origin - m_skeleton->box.origin; }

void Armature::animate(float seconds) {
  if (!m_playing || m_paused) return;
  m_time += seconds;
  const float length = m_movement->seconds;
  if (m_time < length) return;
  if (m_loops) {
    // Keeps what ran past the end: 2.3 s in a loop of 1 s becomes 0.3. A length of 0 has no
    // remainder, so the clock stays at 0.
    m_time = length > 0 ? std::fmod(m_time, length) : 0;
    return;
  }
  // All state is settled before the listener runs, so a `play` from within it is not undone here.
  // No member is touched after the call, since the listener may remove the armature.
  m_time = length;
  m_playing = false;
  const std::string finished = std::exchange(m_current, {});
  // A copy, since the listener may replace itself.
  if (const Listener listener = m_listener) listener(finished);
}

void Armature::draw(Renderer& renderer, const Paint& paint) {
  if (m_skeleton->isPlaceholder) {
    renderer.fillRect(bounds(), {paint.transform, paint.color * kPlaceholderColor});
    return;
  }
  const Transform toStage = paint.transform * Transform::translation(origin());
  // The movement stays set after its end, which keeps the last frame in view; before the first
  // `play` it is null and gives the rest pose.
  const auto posed = m_skeleton->pose(m_movement, m_time);
  for (size_t i = 0; i < posed.size(); ++i) {
    const Bone& bone = m_skeleton->bones[i];
    Paint own = paint;
    own.transform = toStage * posed[i].transform;
    own.color.a = static_cast<uint8_t>(paint.color.a * posed[i].opacity);
    own.blend = bone.blend;
    if (bone.picture && own.color.a != 0) renderer.drawPicture(bone.picture, bone.box, own);
  }
}

}  // namespace engine
