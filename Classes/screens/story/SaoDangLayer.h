#pragma once

#include "Classes/ui/prize/BattleResultWindow.h"

struct CheckpointElement;

/// The result of a sweep: the victory window in front of the checkpoint's scenery.
class SaoDangLayer : public BattleResultWindow {
 public:
  static SaoDangLayer* create(const CheckpointElement& checkpoint, const PBBattlePrizeWraper& prize,
                              OnQuit onQuit) {
    return engine::create<SaoDangLayer>(checkpoint, prize, std::move(onQuit));
  }
  bool init(const CheckpointElement& checkpoint, const PBBattlePrizeWraper& prize, OnQuit onQuit);

 private:
  void showPrize(int slot, int id, int count) override;
};
