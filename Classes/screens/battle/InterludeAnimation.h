#pragma once

#include <functional>
#include <string_view>

#include "Classes/ui/kit/LayoutLayer.h"

class BattleFieldEVELayer;

namespace engine {
class Armature;
}

/// What a new player sees before the character creation: a loading bar, a story, the tutorial
/// battle and a second story. The stories can be skipped.
class InterludeAnimation : public LayoutLayer {
 public:
  static InterludeAnimation* create() { return engine::create<InterludeAnimation>(); }
  bool init();

 private:
  struct Story;

  void advanceLoading();
  void startFirstStory();
  void startBattle();
  void startSecondStory();
  void handOver();

  /// `next` follows when the story ends or is skipped.
  void tell(const Story& story, const std::function<void()>& next);
  void onExit() override;

  int m_progress = 0;
  engine::TimerId m_tick = engine::TimerId::None;
  engine::Button* m_skipButton = nullptr;
  engine::Ref<engine::Armature> m_story;
  engine::Ref<BattleFieldEVELayer> m_battle;
};
