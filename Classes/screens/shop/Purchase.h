#pragma once

#include "engine/Node.h"

/// The state of a purchase in an app store while the game server checks its receipt. A store's
/// front end starts the wait, and the top-up screen follows it to its end.
class Purchase {
 public:
  enum class PurchaseState { Idle = 0, WaitingForServer = 1, Answered = 2 };

  static Purchase* instance();
  virtual ~Purchase() = default;

  /// Where a store's front end places its order.
  virtual void order(int /*chargeId*/) {}

  /// Covers the game while the store's own window is up.
  void waitForAppleStore();
  void removeWaitAppStore();
  void waitForMyServer(int requestId);

  PurchaseState getPurchaseState() const { return m_state; }
  void setPurchaseState(PurchaseState state) { m_state = state; }
  int getRequestID() const { return m_requestId; }
  void setRequestID(int requestId) { m_requestId = requestId; }

 private:
  engine::Weak<engine::Node> m_overlay;
  PurchaseState m_state = PurchaseState::Idle;
  int m_requestId = -1;
};
