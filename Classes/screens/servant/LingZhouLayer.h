#pragma once

#include <array>
#include <string>
#include <vector>

#include "Classes/screens/servant/SpellHeads.h"
#include "Classes/ui/kit/LayoutLayer.h"
#include "cscommon/tables/ServantTables.h"

class LingZhouWidget;

/// The command spells: the player chooses seven servants from outside the active line-up and makes
/// a spell of them. The create icon shows the picture it was opened with: the last spell made.
class LingZhouLayer : public LayoutLayer {
 public:
  static constexpr std::string_view kEmptyIcon = "cocosui/lz_rwk_2.png";

  static LingZhouLayer* create(const std::string& createIconImage) {
    return engine::create<LingZhouLayer>(createIconImage);
  }
  virtual bool init(const std::string& createIconImage);

 private:
  struct Slot {
    engine::ImageView* icon = nullptr;
    bool used = false;
    int packIndex = -1;
  };

  void initHeroBags();
  void initLingZhouBags();
  void loadLingzhou(const SpellElement& row, int count);
  void chooseServant(int packIndex);
  void freeSlot(Slot& slot);
  void pressCreate();
  void createLingZhou(uint16_t request);
  void playAnimationOne();
  void playAnimationTwo();
  /// Once the effect is over and the server has answered.
  void rebuildWhenDone();

  bool m_ready = true;
  int m_spellId = 0;
  int m_countBefore = 0;
  bool m_effectOver = false;
  bool m_answered = false;
  std::vector<int> m_chosen;
  std::array<Slot, 7> m_slots;
  SpellHeads m_heads;
  std::vector<LingZhouWidget*> m_spells;
};
