#pragma once

#include <span>

#include "cscommon/protocol/Records.h"
#include "engine/Layer.h"

namespace engine {
class Label;
class Polygon;
}  // namespace engine

/// A servant's experience bar with its level written beside it.
class ServantExpLayer : public engine::Layer {
 public:
  static ServantExpLayer* create() { return engine::create<ServantExpLayer>(); }
  bool init();

  /// How much of the bar is full, from 0 to 1.
  void setExpPos(float ratio);
  void setLevel(int level);

 private:
  engine::Polygon* m_window = nullptr;
  engine::Label* m_level = nullptr;
};

/// A layer for a list of servants, which as yet shows none of them.
class ServantListLayer : public engine::Layer {
 public:
  static ServantListLayer* create(std::span<const PBPlayerServantCoreWraper> /*servants*/) {
    return engine::make<ServantListLayer>();
  }
};
