#pragma once

#include "Classes/framework/Log.h"
#include "engine/Layer.h"

/// For developers: while this layer exists, the log's lines also show on it, and a drag scrolls
/// them.
class GameLogLayer : public engine::Layer, public LogSink {
 public:
  static GameLogLayer* create() { return engine::create<GameLogLayer>(); }
  bool init();
  ~GameLogLayer() override;

  void pushLog(std::string_view text) override;

  bool onTouchBegan(const engine::Touch&) override { return true; }
  void onTouchMoved(const engine::Touch& touch) override;

 private:
  static inline GameLogLayer* m_sLogLayer = nullptr;

  engine::Node* m_lines = nullptr;
};
