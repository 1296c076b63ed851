#pragma once

#include <cstdint>
#include <string_view>

class Layout;
struct SyncedValues;

/// How far the player's top-ups have come towards the next VIP level.
struct VipProgress {
  static VipProgress of(const SyncedValues& player);

  /// Fills the header that the top-up and the privileges share (theme/vip-progress.json).
  void show(const Layout& layout, std::string_view missingLabel) const;

  int level = 0;
  int percent = 0;
  int64_t missingDiamonds = 0;
};
