#pragma once

#include <cstdint>
#include <set>

#include "Classes/ui/kit/LayoutLayer.h"
#include "engine/armature/Armature.h"

/// The requests whose answers are still due. While there are any, it swallows every touch; when the
/// wait grows long it also shows an animation. A wait has no time-out.
class WaitRequestLayer : public LayoutLayer {
 public:
  static WaitRequestLayer* create() { return engine::create<WaitRequestLayer>(); }
  bool init();
  ~WaitRequestLayer() override;

  static void beginWaitNetRequest(uint16_t sequenceNumber);
  static void endWaitNetRequest(uint16_t sequenceNumber);
  static bool isRequestInProcess(uint16_t sequenceNumber);
  static bool isWaiting();
  /// Forgets every request.
  static void resetWaitLayer();

 protected:
  void onEnter() override;
  void onExit() override;

 private:
  void update(float seconds);
  void blockTouches(bool block);

  static inline WaitRequestLayer* m_pLayer = nullptr;

  std::set<uint16_t> m_pending;
  engine::Ref<engine::Armature> m_animation;
  float m_waitedSeconds = 0;
  float m_shownSeconds = 0;
};
