#pragma once

#include "cscommon/tables/WorldTables.h"
#include "engine/Layer.h"

class TmxMapLayer;
class UIWordLayer;

/// What a random map's prompt event leads to.
enum class RandomPromptEvent {
  Prize = 0,
  SecretShop = 1,
  Teleport = 2,
  Buff = 3,
  Battle = 4,
  SlotMachine = 5,
};

/// The prompt of a random event: its words in a bubble at the avatar, then in a box, then its
/// effect. While it lives the map takes no walk and its back button is off.
class PrompLayer : public engine::Layer {
 public:
  static constexpr float kStepSeconds = 1.5f;

  static PrompLayer* create(const MapeventElement& row, RandomPromptEvent kind, TmxMapLayer& map) {
    return engine::create<PrompLayer>(row, kind, map);
  }
  bool init(const MapeventElement& row, RandomPromptEvent kind, TmxMapLayer& map);

  bool onTouchBegan(const engine::Touch&) override { return true; }

 private:
  void PrompBox();
  void secretShop();
  void playerDeliver();
  void tigerPrize();
  void removeSelf();

  MapeventElement m_row;
  RandomPromptEvent m_kind = RandomPromptEvent::Prize;
  TmxMapLayer* m_map = nullptr;
  UIWordLayer* m_word = nullptr;
};
