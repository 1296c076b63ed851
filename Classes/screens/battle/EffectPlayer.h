#pragma once

#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "Classes/screens/battle/EffectProcess.h"
#include "engine/Node.h"
#include "engine/Preload.h"

namespace engine {
class Armature;
}

/// Shows the effects of skills. Each plays once and takes itself away.
class EffectPlayer {
 public:
  EffectPlayer();

  /// Shows it on `parent`: its figure, or the field when it has none. An unknown kind shows
  /// nothing.
  void PlayEffect(const EffectProcess& effect, engine::Node& parent);
  /// Tells, in the middle of the field, that a stone colour has the better of another.
  void doStoneRestrain(int attackerStone, engine::Node& field);

  /// Unloads the armature files of all that was shown.
  void unloadFiles();

  /// Loads what showing an effect of that kind and name loads; none for an unknown kind.
  static std::optional<engine::Preload::Held> preload(EffectKind kind, std::string_view name);
  /// The armature that tells which stone colour has the better of another.
  static engine::Preload::Held preloadRestraint();

 private:
  void playFlashEffect(const EffectProcess& effect, engine::Node& parent);
  engine::Armature* createOneShot(const std::string& file, std::string_view name);

  std::set<std::string> m_files;
  engine::Weak<engine::Node> m_restraint;
};
