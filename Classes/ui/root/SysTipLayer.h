#pragma once

#include <string_view>

#include "engine/Layer.h"

/// The overlay for messages with an OK button that belong to no screen: shortages, limits, errors.
class SysTipLayer : public engine::Layer {
 public:
  static SysTipLayer* create() { return engine::make<SysTipLayer>(); }
  SysTipLayer() { m_sTipLayer = this; }
  ~SysTipLayer() override;

  static void showTip(std::string_view text);
  /// The message of one of the server's tip codes.
  static void showTipByIndex(int code);
  /// The UI text of the key.
  static void showTipByIndex(std::string_view key);
  /// The UI text of the key, in a box whose OK ends the game.
  static void showEndGameTip(std::string_view key);

 private:
  static inline SysTipLayer* m_sTipLayer = nullptr;
};
