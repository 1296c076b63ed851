#pragma once

#include <cstdint>
#include <optional>

#include "Classes/framework/IModule.h"

/// The daily sign-in and the free stamina of certain hours. Neither request has a reply: what they
/// give arrives in the player state.
class CheckInModule : public Module<CheckInModule> {
 public:
  uint16_t requestFetchReward();
  /// `level` is the stamina slot.
  uint16_t requestFetchPhy(int level);

  /// The slot that is open at this local hour, unless its stamina has been collected.
  std::optional<int> staminaSlotToCollect() const;
  /// The next slot to open, which may be tomorrow's first.
  int nextStaminaSlot() const;
};
