#pragma once

#include <vector>

#include "Classes/ui/kit/LayoutLayer.h"
#include "engine/draw/Particles.h"

class HeroSkillTrain;
class ModelStage;
class TrainHeroElement;

/// Picks the servant for an empty training slot, of those not in training, eight cards a page,
/// and starts its training for the slot's coins.
class SelSkillHero : public LayoutLayer {
 public:
  struct servantInfo {
    int packIndex = -1;
    int tone = 0;
    int level = 0;
  };

  static SelSkillHero* create() { return engine::create<SelSkillHero>(); }
  bool init();

  /// The training screen is gone once this one replaces it, so it is not kept.
  void setPtSlotLayer(HeroSkillTrain*) {}
  void setSlot(int slot);

  static bool isTraining(int packIndex);
  /// The higher grade, then the higher level.
  static bool sortMethod(const servantInfo& a, const servantInfo& b);
  /// Selects the card at that position of the list.
  void upDateUI(size_t position);

 private:
  void initBags();
  engine::Widget* addListItems(size_t row);
  TrainHeroElement* createBagElements(int packIndex, size_t position);
  void train();
  void notifyTrainCallBack();

  int m_slot = 0;
  std::vector<servantInfo> m_candidates;
  std::vector<TrainHeroElement*> m_cards;
  int m_selected = -1;
  ModelStage* m_stage = nullptr;
  engine::Particles* m_glow = nullptr;
};
