#pragma once

#include <set>
#include <string>
#include <string_view>

#include "Classes/screens/battle/EffectProcess.h"
#include "engine/Node.h"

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

 private:
  void playFlashEffect(const EffectProcess& effect, engine::Node& parent);
  engine::Armature* createOneShot(const std::string& file, std::string_view name);

  std::set<std::string> m_files;
  engine::Weak<engine::Node> m_restraint;
};
