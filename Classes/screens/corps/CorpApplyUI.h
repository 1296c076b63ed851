#pragma once

#include <vector>

#include "Classes/screens/corps/ApplyItemUI.h"
#include "Classes/screens/corps/CorpsTabLayer.h"
#include "engine/Ref.h"

/// The join requests of the player's corps, which the commander and the vice commander accept or
/// reject. What they handle leaves the list at once; the home shows the outcome.
class CorpApplyUI : public CorpsTabLayer {
 public:
  static CorpApplyUI* create() { return engine::create<CorpApplyUI>(); }
  bool init();

  void setSelfJob(int job) override;
  void setCorpData(PBCorpsDataWraper data) override;

 private:
  void handleTicked(bool accept);

  std::vector<int64_t> m_listedIds;
  /// In list order; a handled row leaves an empty place.
  std::vector<engine::Ref<ApplyItemUI>> m_rows;
  std::vector<engine::Ref<engine::Widget>> m_containers;
};
