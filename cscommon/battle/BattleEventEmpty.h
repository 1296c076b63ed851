#pragma once

#include "cscommon/battle/BattleEvent.h"

/// The receiver of a battle that nobody watches.
class BattleEventEmpty : public BattleEvent {
 public:
  /// The given receiver, or an empty one in place of none.
  static BattleEvent& orEmpty(BattleEvent* event) {
    static BattleEventEmpty empty;
    return event ? *event : empty;
  }
  /// Whether nobody hears the receiver's events, so that what only they would carry need not be
  /// made.
  static bool isEmpty(const BattleEvent& event) { return &event == &orEmpty(nullptr); }
  /// The given receiver, or null when nobody hears it, so that an event need not be sent at all.
  static BattleEvent* orNull(BattleEvent* event) {
    return event && !isEmpty(*event) ? event : nullptr;
  }

  void doAniAction(int, std::span<const int>, const SkillInfo&, bool) override {}
  void pauseServant(const std::vector<int>&) override {}
  void resumeServant() override {}
  void doStateDamageAction(int, int, int, const SkillInfo&) override {}
  void doDamageAction(int, int, int, const SkillInfo&) override {}
  void doDoubleDamageAction(int, int, int, const SkillInfo&) override {}
  void doCritAction(int, const SkillInfo&) override {}
  void doMissAction(int, const SkillInfo&) override {}
  void doStateChange(int, int) override {}
  void doStateChange(int, int, const SkillInfo&) override {}
  void doRecoverHPAction(int, int, int, const SkillInfo&) override {}
  void doStateRecoverHPAction(int, int, int, const SkillInfo&) override {}
  void doRemoveDebuf(int, int, bool, float) override {}
  void doHeroDead(int) override {}
  void doChangeHero(int) override {}
  void doStoneRestrain(int) override {}
};
