#pragma once

#include <array>
#include <string>
#include <vector>

#include "Classes/modules/TrainModule.h"
#include "Classes/ui/kit/LayoutLayer.h"

class BusyOverlay;

/// Skill training: five slots side by side that the player buys, fills with a servant, finishes
/// at once for diamonds, and collects with the skills the training changed.
class HeroSkillTrain : public LayoutLayer {
 public:
  static constexpr int kSlots = TrainModule::kSlotCount;

  static HeroSkillTrain* create() { return engine::create<HeroSkillTrain>(); }
  bool init();

  std::array<int, kSlots> getTrainHeros() const { return m_servants; }

 private:
  struct Slot {
    Layout widget;
    /// Only a slot built in training has these two.
    engine::Label* countdown = nullptr;
    engine::Widget* button = nullptr;
    std::vector<int> skills = std::vector<int>(6, -1);
    bool training = false;
    float elapsed = 0;
  };

  void initUI();
  /// Builds the slot from its record: open and empty, in training, or closed.
  void buildSlot(int slot, engine::Vec2 position);
  void initHeroUI(int slot, const Layout& widget, int packIndex);
  Layout placeSlot(int slot, std::string_view file, engine::Vec2 position);
  void showEmpty(int slot, engine::Vec2 position);
  void updateTime(int slot, float elapsed);
  void waitForOneSecond(float seconds);

  void collect(int slot);
  void notifyBuyQuickTrain();
  void showResult();
  void closeResult();
  /// The purchase request's sequence number, or 0 when nothing was sent.
  int buy(int slot);
  void choose(int slot);

  std::array<int, kSlots> m_servants{-1, -1, -1, -1, -1};
  std::array<Slot, kSlots> m_slots;
  int m_current = -1;
  engine::Weak<engine::Widget> m_popup;
  BusyOverlay* m_busy = nullptr;
};
