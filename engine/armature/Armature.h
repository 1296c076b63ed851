#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/Node.h"

namespace engine {

struct Movement;
struct Skeleton;

/// A figure of key-framed bones (docs/armatures.md). It starts at rest, with the file's origin as
/// its anchor and the file's box as its size; children are measured from the anchor. Its colour,
/// opacity and shader apply to every bone.
class Armature : public Node {
 public:
  enum class Repeat { AsAuthored, Once, Loop };
  using Listener = std::function<void(const std::string& movement)>;

  /// The armature of that name from the files in the `ArmatureStore`. An unknown one is reported
  /// and becomes a placeholder, which completes whatever it is asked to play.
  static Armature* create(std::string_view name);
  /// Loads the file first. An empty name takes the file's first armature.
  static Armature* create(std::string_view file, std::string_view name);
  /// The placeholder itself, for a figure that has no file to load, and without a report.
  static Armature* createPlaceholder();

  explicit Armature(std::shared_ptr<const Skeleton> skeleton);

  /// Starts the movement from its beginning and ends a pause. An unknown one changes nothing.
  void play(std::string_view movement, Repeat repeat = Repeat::AsAuthored);
  void play(int index, Repeat repeat = Repeat::AsAuthored);
  bool hasMovement(std::string_view movement) const;
  /// Empty at rest, and once a movement that does not loop has ended; its last frame then holds.
  const std::string& currentMovement() const { return m_current; }

  /// Holds the movement only; timers and actions run on.
  void pause() { m_paused = true; }
  void resume() { m_paused = false; }

  /// Called when a movement that does not loop ends. It may remove the armature or play on.
  void onComplete(Listener listener) { m_listener = std::move(listener); }
  void onComplete(std::function<void()> listener);

  /// Where the file's origin (a figure's feet) lies in the node's own coordinates.
  Vec2 origin() const;

 protected:
  void animate(float seconds) override;
  void draw(Renderer& renderer, const Paint& paint) override;

 private:
  void start(const Movement& movement, std::string_view name, Repeat repeat);

  std::shared_ptr<const Skeleton> m_skeleton;
  const Movement* m_movement = nullptr;
  std::string m_current;
  float m_time = 0;
  bool m_playing = false;
  bool m_loops = false;
  bool m_paused = false;
  Listener m_listener;
};

}  // namespace engine
