/*
 * Stands one servant's armature on a node, replacing it when another model is shown and unloading
 * its file through clear, which also runs when the node exits. The figure, its file name and its
 * model id are kept together, so that a repeated request is recognised and the right file is
 * unloaded.
 */
#include "Classes/ui/servant/ModelStage.h"

#include <fmt/core.h>

#include <cstdlib>

#include "Classes/ui/kit/UIUtil.h"
#include "Classes/ui/servant/ServantLook.h"
#include "engine/draw/Particles.h"

using namespace engine;

namespace {

constexpr int kMirrored = 1;
constexpr int kGlowZ = 3;

}  // namespace

// The stage joins the marker's parent at the marker's position and z, so the marker must already
// have a parent.
ModelStage* ModelStage::createAt(Node& marker, Pose pose) {
  auto* stage = create(pose);
  stage->setPosition(marker.position());
  marker.parent()->addChild(stage, marker.z());
  return stage;
}

std::string ModelStage::exportFile(const ModelElement& model) {
  return fmt::format("char/{}.ExportJson", model.MODEL);
}

Armature* ModelStage::createFigure(const ModelElement& model, const Pose& pose) {
  if (model.MODEL.empty()) return nullptr;
  Armature* figure = Armature::create(exportFile(model), model.MODEL);
  figure->setName(model.MODEL);
  if (pose.movement.empty()) {
    figure->play(0);
  } else {
    figure->play(pose.movement);
  }
  // A size that is not a number is 0, as the model's author would find at once.
  const float ownSize = std::strtof(std::string(model.OFSIZE).c_str(), nullptr);
  // A scale in the pose replaces both other factors. Without one, a model size of 0.8 and a
  // sizeFactor of 2 give 1.6.
  figure->setScale(pose.scale.value_or(ownSize * pose.sizeFactor));
  if (pose.turn && model.DIRECTION == kMirrored) figure->setRotationY(180);
  return figure;
}

Node* ModelStage::createGlow() { return Particles::create("cocosui/yingling.plist"); }

void ModelStage::show(int heroId) { showModel(ServantLook::modelOf(heroId)); }

void ModelStage::showModel(const ModelElement& model) {
  // The same servant goes on standing, rather than starting its movement again.
  if (m_figure && m_modelId == model.ID) return;
  // The old figure goes first, because clear needs the m_file that belongs to it, and that is
  // overwritten below.
  clear();
  m_figure = createFigure(model, m_pose);
  // The former m_modelId stays here, but the null m_figure keeps it from counting as a match next
  // time.
  if (!m_figure) return;
  m_modelId = model.ID;
  m_file = exportFile(model);
  addChild(m_figure);
}

void ModelStage::clear() {
  UIUtil::removeExportJson(m_file, m_figure);
  m_file.clear();
}

// The glow is a child of its own that clear does not handle, so it stays when the figure changes,
// and each call adds another.
void ModelStage::addGlow() { addChild(createGlow(), kGlowZ); }
