#pragma once

#include <string>

#include "cscommon/tables/ServantTables.h"
#include "engine/armature/Armature.h"

/// The spot on which a screen shows one servant at a time, standing. It unloads a figure's file
/// when the figure changes and when the screen leaves.
class ModelStage : public engine::Node {
 public:
  /// A stage in the marker's parent, with the figure's feet at the marker's position.
  static ModelStage* createAt(engine::Node& marker);

  static std::string exportFile(const ModelElement& model);
  /// The model standing, at its own scale and facing; null for a row that names no armature.
  static engine::Armature* createFigure(const ModelElement& model);
  /// The sparks that rise around a figure.
  static engine::Node* createGlow();

  /// An unknown servant type leaves the stage empty.
  void show(int heroId);
  void showModel(const ModelElement& model);
  void clear();
  void addGlow();

 protected:
  void onExit() override { clear(); }

 private:
  engine::Ref<engine::Armature> m_figure;
  std::string m_file;
  int m_modelId = -1;
};
