#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "cscommon/tables/ServantTables.h"
#include "engine/armature/Armature.h"

/// How a screen has its servants stand. By default: "stand", at the model's own size, facing as
/// the model asks.
struct ServantPose {
  /// Times the model's own size.
  float sizeFactor = 1;
  /// A size of the screen's own, whatever the model's.
  std::optional<float> scale;
  /// Whether a model that asks to be mirrored is.
  bool turn = true;
  /// Empty for the model's first movement.
  std::string_view movement = "stand";
};

/// The spot on which a screen shows one servant at a time, standing. It unloads a figure's file
/// when the figure changes and when the screen leaves.
class ModelStage : public engine::Node {
 public:
  using Pose = ServantPose;

  static ModelStage* create(Pose pose = {}) { return engine::make<ModelStage>(pose); }
  /// A stage in the marker's parent, with the figure's feet at the marker's position.
  static ModelStage* createAt(engine::Node& marker, Pose pose = {});

  explicit ModelStage(Pose pose = {}) : m_pose(pose) {}

  static std::string exportFile(const ModelElement& model);
  /// The model in that pose; null for a row that names no armature.
  static engine::Armature* createFigure(const ModelElement& model, const Pose& pose = {});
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
  Pose m_pose;
  engine::Ref<engine::Armature> m_figure;
  std::string m_file;
  int m_modelId = -1;
};
