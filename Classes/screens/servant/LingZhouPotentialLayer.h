#pragma once

#include <array>
#include <vector>

#include "Classes/screens/servant/SpellHeads.h"
#include "Classes/ui/kit/LayoutLayer.h"

class ModelStage;

/// A servant's potential points, spent on its seven attributes: by a random split of twenty points
/// for coins, which is then saved, or by a command spell for diamonds.
class LingZhouPotentialLayer : public LayoutLayer {
 public:
  static LingZhouPotentialLayer* create() { return engine::create<LingZhouPotentialLayer>(); }
  bool init();

 protected:
  void onEnter() override;

 private:
  void showServant();
  void chooseServant(int packIndex);
  void updataLeftAnimation();
  void updataInofmation();
  /// `left`: how many of the chosen spell the player still has.
  void showSpell(int left);
  void chooseSpell(int spellId);
  void clearNewUpLab() const;
  /// These two send paid requests, and give their sequence numbers, or 0 when nothing was sent.
  int drawSplit();
  void randomAllocation();
  void saveAllocation();
  int spellAllocation();
  bool hasServant() const { return m_current >= 0; }

  int m_current = -1;
  int m_selectedSpell = -1;
  bool m_pending = false;
  std::array<int, 7> m_split{};
  SpellHeads m_heads;
  ModelStage* m_stage = nullptr;
};
