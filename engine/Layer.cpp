#include "engine/Layer.h"

#include <algorithm>

namespace engine {
namespace {

// Constant-initialised, so that it outlasts every layer that static objects hold.
constinit std::vector<Layer*> g_layers;

}  // namespace

Layer::Layer() {
  setSize(kStageSize);
  g_layers.push_back(this);
}

Layer::Layer(const Layer& other)
    : Node(other),
      m_touchEnabled(other.m_touchEnabled),
      m_swallows(other.m_swallows),
      m_touchPriority(other.m_touchPriority) {
  g_layers.push_back(this);
}

Layer::~Layer() {
  const auto self = std::ranges::find(g_layers, this);
  *self = g_layers.back();
  g_layers.pop_back();
}

const std::vector<Layer*>& Layer::all() { return g_layers; }

}  // namespace engine
